#pragma once

// A pool of template copies.
//
//   engine::SceneObject* spark = ObjectPool::TryAcquire("templates/fx/spark.json");
//   if (spark) { spark->transform().SetPosition(p); spark->SetActive(true); }
//   ...
//   ObjectPool::Return(*spark);
//
// Templates are identified by their file path (engine::TemplateRef). Copies are made inactive
// and parented under the pooling component's object; the caller places and activates what it
// acquires. A template whose root carries an ObjectPoolLimit is limited to that many copies.
// The facade finds the pooling component among the loaded objects or creates one on a new
// object "Zzz_ObjectPool".

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace engine {
class SceneObject;
}

namespace framework {

// Placed on a template: the most copies its pool makes.
class ObjectPoolLimit : public engine::Component {
    ENGINE_COMPONENT(ObjectPoolLimit)
  public:
    int maxCount() const { return m_MaxCount; }
    void SetMaxCount(int value) { m_MaxCount = value; }

    template <class V>
    void Fields(V& v) {
        v("m_MaxCount", m_MaxCount);
    }

  private:
    int m_MaxCount = INT_MAX;
};

// The pooling component.
class AbstractObjectPool : public engine::Component {
    ENGINE_COMPONENT(AbstractObjectPool)
  public:
    struct PoolEntry {
        std::string templatePath;
        std::vector<engine::SceneObject*> free;  // used as a stack
        int limit = INT_MAX;
        int totalCount = 0;
        // The limit of an ObjectPoolLimit is read from the first copy; LimitPool calls made
        // before that are kept here.
        bool limitRead = false;
        int raisedLimit = INT_MIN;
    };
    struct InstanceEntry {
        engine::Handle<engine::SceneObject> instance;
        PoolEntry* pool = nullptr;
        int used = 0;  // times handed out
    };

    AbstractObjectPool();

    // An inactive copy of the template, or null (pool at its limit, template missing).
    engine::SceneObject* Acquire(std::string_view templatePath);
    // Deactivates the object, parents it back under the pool and marks it free. An object the
    // pool does not know is ignored. Each instance must be returned once.
    void Return(engine::SceneObject& instance);
    // Grows the pool to `desiredCount` copies (within its limit).
    void CreatePool(std::string_view templatePath, int desiredCount);
    // limit = max(limit, maxCount).
    void LimitPool(std::string_view templatePath, int maxCount);

    // Off inside the development editor only: Acquire then makes a fresh inactive copy and
    // Return destroys the object.
    bool enabled() const { return m_Enabled; }
    void SetPoolingEnabled(bool value) { m_Enabled = value; }

    // Read access for tests and tools; null for an unknown template.
    const PoolEntry* FindPool(std::string_view templatePath) const;
    const InstanceEntry* FindInstance(const engine::SceneObject& instance) const;

  protected:
    void OnDestroy() override;

  private:
    PoolEntry& GetPool(std::string_view templatePath);
    void Grow(PoolEntry& pool, int count);
    engine::SceneObject* MakeCopy(const std::string& templatePath);

    std::unordered_map<std::string, PoolEntry> m_Pools;
    std::unordered_map<const engine::SceneObject*, InstanceEntry> m_Instances;
    bool m_Enabled = true;
};

class ObjectPool {
  public:
    static constexpr std::string_view k_ObjectName = "Zzz_ObjectPool";

    // Null for an empty template path.
    static engine::SceneObject* TryAcquire(std::string_view templatePath);
    // Does nothing when no pooling component exists.
    static void Return(engine::SceneObject& pooledInstance);
    static void CreatePool(std::string_view templatePath, int desiredCount);
    static void LimitPool(std::string_view templatePath, int maxCount);

    // The pooling component, found or created (null without a running engine).
    static AbstractObjectPool* instance(bool create = true);
};

}  // namespace framework
