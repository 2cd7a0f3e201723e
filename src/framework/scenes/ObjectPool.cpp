/*
 * Hands out copies of templates and takes them back for reuse, with one pool per template path.
 * Acquire pops a free copy, growing the pool when none is left, and Return pushes it back. Two
 * tables work together: m_Pools holds the free stack and counts, and m_Instances maps each pooled
 * object to its pool and to a handle that shows whether it still exists. The static facade at the
 * end finds or creates the pooling component for the running engine and forwards calls to it.
 */
#include "framework/scenes/ObjectPool.h"

#include <algorithm>

#include "framework/EngineAccess.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace framework {

AbstractObjectPool::AbstractObjectPool() {
    m_Pools.reserve(64);
    m_Instances.reserve(64);
}

AbstractObjectPool::PoolEntry& AbstractObjectPool::GetPool(std::string_view templatePath) {
    const std::string key(templatePath);
    auto it = m_Pools.find(key);
    if (it == m_Pools.end()) {
        it = m_Pools.emplace(key, PoolEntry{}).first;
        it->second.templatePath = key;
    }
    return it->second;
}

engine::SceneObject* AbstractObjectPool::MakeCopy(const std::string& templatePath) {
    engine::ObjectLoader* loader = CurrentLoader();
    if (loader == nullptr) {
        return nullptr;
    }
    engine::SceneObject* copy = loader->Instantiate(templatePath);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->SetActive(false);
    copy->SetParent(&object(), false);
    return copy;
}

// Adds up to `count` free copies, stopping early at the limit or when the template cannot be
// instantiated. totalCount includes copies that are handed out, so the limit covers both free and
// used ones.
void AbstractObjectPool::Grow(PoolEntry& pool, int count) {
    for (int i = 0; i < count && pool.totalCount < pool.limit; ++i) {
        engine::SceneObject* copy = MakeCopy(pool.templatePath);
        if (copy == nullptr) {
            engine::Log::Error("ObjectPool: cannot instantiate the template '" + pool.templatePath +
                               "'");
            return;
        }
        if (!pool.limitRead) {
            pool.limitRead = true;
            // The limit sits on the template, so it is known only once a first copy exists.
            // Without the component the pool keeps INT_MAX. A component limit of 5 with an earlier
            // LimitPool call of 8 gives 8; with an earlier call of 3 it stays 5.
            if (const auto* limit = copy->GetComponent<ObjectPoolLimit>()) {
                pool.limit = std::max(limit->maxCount(), pool.raisedLimit);
            }
            // At a limit of 0 even this first copy is too many. It is destroyed before being
            // counted, and later calls stop at the loop condition because the limit is now known.
            if (pool.totalCount >= pool.limit) {
                world().DestroyImmediate(*copy);
                return;
            }
        }
        if (auto stale = m_Instances.find(copy); stale != m_Instances.end()) {
            // A destroyed instance lived at this address: forget it and its free-list place.
            PoolEntry* old = stale->second.pool;
            if (auto at = std::find(old->free.begin(), old->free.end(), copy);
                at != old->free.end()) {
                old->free.erase(at);
            }
            // The old pool may be this same pool; its count then drops by one here and rises again
            // below, so the new copy takes the dead one's place.
            --old->totalCount;
            m_Instances.erase(stale);
        }
        ++pool.totalCount;
        // The stored pool pointer stays valid as m_Pools grows, because unordered_map does not
        // move its elements when it rehashes.
        m_Instances[copy] = InstanceEntry{copy->handle(), &pool, 0};
        pool.free.push_back(copy);
    }
}

engine::SceneObject* AbstractObjectPool::Acquire(std::string_view templatePath) {
    if (!m_Enabled) {
        return MakeCopy(std::string(templatePath));
    }
    PoolEntry& pool = GetPool(templatePath);
    // Repeats until a live copy turns up or growing yields nothing. An empty stack grows by two,
    // so one copy is handed out now and, if the limit allows, one stays ready for the next call.
    for (;;) {
        if (pool.free.empty()) {
            Grow(pool, 2);
        }
        if (pool.free.empty()) {
            return nullptr;
        }
        engine::SceneObject* candidate = pool.free.back();
        pool.free.pop_back();
        auto it = m_Instances.find(candidate);
        if (it == m_Instances.end()) {
            continue;
        }
        // The free stack holds raw pointers, so the handle is checked before the object is
        // touched. Lowering totalCount makes room under the limit for a replacement.
        if (!it->second.instance) {
            // Destroyed by someone else: it no longer counts.
            m_Instances.erase(it);
            --pool.totalCount;
            continue;
        }
        ++it->second.used;
        return candidate;
    }
}

void AbstractObjectPool::Return(engine::SceneObject& instance) {
    if (!m_Enabled) {
        world().Destroy(instance);
        return;
    }
    auto it = m_Instances.find(&instance);
    // The address alone is not enough: the handle must still resolve for the object to go back on
    // the stack.
    if (it == m_Instances.end() || !it->second.instance) {
        return;
    }
    instance.SetActive(false);
    instance.SetParent(&object(), false);
    it->second.pool->free.push_back(&instance);
}

void AbstractObjectPool::CreatePool(std::string_view templatePath, int desiredCount) {
    if (!m_Enabled) {
        return;
    }
    PoolEntry& pool = GetPool(templatePath);
    // Copies in use count as well: asking for 10 with 4 existing adds at most 6, and asking for 3
    // adds none.
    Grow(pool, std::max(0, desiredCount - pool.totalCount));
}

void AbstractObjectPool::LimitPool(std::string_view templatePath, int maxCount) {
    PoolEntry& pool = GetPool(templatePath);
    pool.limit = std::max(pool.limit, maxCount);
    // Before the first copy the limit is still INT_MAX, so the line above changes nothing;
    // raisedLimit carries the value until Grow reads the component's limit.
    pool.raisedLimit = std::max(pool.raisedLimit, maxCount);
}

const AbstractObjectPool::PoolEntry* AbstractObjectPool::FindPool(
    std::string_view templatePath) const {
    const auto it = m_Pools.find(std::string(templatePath));
    return it == m_Pools.end() ? nullptr : &it->second;
}

const AbstractObjectPool::InstanceEntry* AbstractObjectPool::FindInstance(
    const engine::SceneObject& instance) const {
    const auto it = m_Instances.find(&instance);
    return it == m_Instances.end() ? nullptr : &it->second;
}

// Drops only the records; the copies themselves are not destroyed here.
void AbstractObjectPool::OnDestroy() {
    m_Instances.clear();
    m_Pools.clear();
}

// --- the facade --------------------------------------------------------------------------------

namespace {

// The running engine's pooling component, once found or made.
struct ObjectPoolState final : engine::EngineService {
    engine::Handle<AbstractObjectPool> cached;
};

}  // namespace

AbstractObjectPool* ObjectPool::instance(bool create) {
    engine::Engine* e = CurrentEngine();
    if (e == nullptr) {
        return nullptr;
    }
    engine::Handle<AbstractObjectPool>& cached = e->Service<ObjectPoolState>().cached;
    // The cached handle is used only while it resolves to a component that is not destroyed;
    // otherwise the world is searched again.
    if (AbstractObjectPool* pool = cached.get(); pool != nullptr && !pool->destroyed()) {
        return pool;
    }
    AbstractObjectPool* pool = e->world().FindObjectOfType<AbstractObjectPool>(true);
    if (pool == nullptr && create) {
        engine::SceneObject& object = e->world().CreateObject(std::string(k_ObjectName));
        pool = &object.AddComponent<AbstractObjectPool>();
    }
    cached = pool ? pool->handle<AbstractObjectPool>() : engine::Handle<AbstractObjectPool>{};
    return pool;
}

engine::SceneObject* ObjectPool::TryAcquire(std::string_view templatePath) {
    if (templatePath.empty()) {
        return nullptr;
    }
    AbstractObjectPool* pool = instance();
    return pool ? pool->Acquire(templatePath) : nullptr;
}

void ObjectPool::Return(engine::SceneObject& pooledInstance) {
    // Passes false so that returning an object never creates a pooling component.
    if (AbstractObjectPool* pool = instance(false)) {
        pool->Return(pooledInstance);
    }
}

void ObjectPool::CreatePool(std::string_view templatePath, int desiredCount) {
    if (templatePath.empty()) {
        return;
    }
    if (AbstractObjectPool* pool = instance()) {
        pool->CreatePool(templatePath, desiredCount);
    }
}

void ObjectPool::LimitPool(std::string_view templatePath, int maxCount) {
    if (templatePath.empty()) {
        return;
    }
    if (AbstractObjectPool* pool = instance()) {
        pool->LimitPool(templatePath, maxCount);
    }
}

}  // namespace framework
