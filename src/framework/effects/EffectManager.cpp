/*
 * Draws effect copies from ObjectPool and wraps each in a handle with a fresh id. Acquire places
 * the copy but leaves starting it to the caller, while PlayOneShot does both. The hidden component
 * only supplies ids; the pool holds the objects.
 */
#include "framework/effects/EffectManager.h"

#include "framework/EngineAccess.h"
#include "framework/effects/EffectRoot.h"
#include "framework/effects/HiddenComponent.h"
#include "framework/scenes/ObjectPool.h"
#include "platform/Engine.h"

namespace framework {

EffectManagerInternal* EffectManager::instance(bool create) {
    return HiddenComponent<EffectManagerInternal>(k_ObjectName, create);
}

EffectHandle EffectManager::Acquire(std::string_view templatePath, engine::Vec3 position,
                                    engine::Quat rotation) {
    if (templatePath.empty())
        return EffectHandle::invalid;
    EffectManagerInternal* manager = instance();
    // No copy is drawn without a manager, since it could not be given an id.
    engine::SceneObject* copy = manager ? ObjectPool::TryAcquire(templatePath) : nullptr;
    if (copy == nullptr)
        return EffectHandle::invalid;
    EffectRoot* root = copy->GetComponent<EffectRoot>();
    if (root == nullptr) {
        // The copy has already left the pool, so it must go back before giving up.
        ObjectPool::Return(*copy);
        return EffectHandle::invalid;
    }
    EffectHandle handle;
    // Taken before AddInstance, which stamps this id on the root.
    handle.m_Id = manager->TakeHandleId();
    handle.AddInstance(*root);
    handle.SetPositionAndRotation(position, rotation);
    return handle;
}

void EffectManager::PlayOneShot(std::string_view templatePath, engine::Vec3 position,
                                engine::Quat rotation) {
    const EffectHandle handle = Acquire(templatePath, position, rotation);
    // Needs no check for a failed Acquire: on the empty handle Play does nothing and isLoop is
    // false.
    handle.Play();
    if (handle.isLoop())
        handle.Stop();
}

void EffectManager::Return(EffectRoot& effect) {
    ObjectPool::Return(effect.object());
}

}  // namespace framework
