#include "framework/effects/EffectManager.h"

#include "framework/EngineAccess.h"
#include "framework/effects/EffectRoot.h"
#include "framework/scenes/ObjectPool.h"
#include "platform/Engine.h"

namespace framework {

namespace {

struct EffectManagerState final : engine::EngineService {
    engine::Handle<EffectManagerInternal> cached;
};

}  // namespace

EffectManagerInternal* EffectManager::instance(bool create) {
    engine::Engine* e = CurrentEngine();
    if (e == nullptr)
        return nullptr;
    engine::Handle<EffectManagerInternal>& cached = e->Service<EffectManagerState>().cached;
    if (EffectManagerInternal* manager = cached.get(); manager && !manager->destroyed())
        return manager;
    EffectManagerInternal* manager = e->world().FindObjectOfType<EffectManagerInternal>(true);
    if (manager == nullptr && create)
        manager = &e->world()
                       .CreateObject(std::string(k_ObjectName))
                       .AddComponent<EffectManagerInternal>();
    cached = manager ? manager->handle<EffectManagerInternal>()
                     : engine::Handle<EffectManagerInternal>{};
    return manager;
}

EffectHandle EffectManager::Acquire(std::string_view templatePath, engine::Vec3 position,
                                    engine::Quat rotation) {
    if (templatePath.empty())
        return EffectHandle::invalid;
    EffectManagerInternal* manager = instance();
    engine::SceneObject* copy = manager ? ObjectPool::TryAcquire(templatePath) : nullptr;
    if (copy == nullptr)
        return EffectHandle::invalid;
    EffectRoot* root = copy->GetComponent<EffectRoot>();
    if (root == nullptr) {
        ObjectPool::Return(*copy);
        return EffectHandle::invalid;
    }
    EffectHandle handle;
    handle.m_Id = manager->TakeHandleId();
    handle.AddInstance(*root);
    handle.SetPositionAndRotation(position, rotation);
    return handle;
}

void EffectManager::PlayOneShot(std::string_view templatePath, engine::Vec3 position,
                                engine::Quat rotation) {
    const EffectHandle handle = Acquire(templatePath, position, rotation);
    handle.Play();
    if (handle.isLoop())
        handle.Stop();
}

void EffectManager::Return(EffectRoot& effect) {
    ObjectPool::Return(effect.object());
}

}  // namespace framework
