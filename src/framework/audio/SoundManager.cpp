/*
 * Forwards static sound requests to one AudioManagerInternal per running engine. Each call
 * resolves that component through instance(), which tries a handle cached in an engine service,
 * then searches the world, then creates a new object if allowed. A null cue is turned away before
 * the lookup, so it never causes a manager to be created.
 */
#include "framework/audio/SoundManager.h"

#include "framework/EngineAccess.h"
#include "framework/EngineState.h"
#include "framework/audio/AudioManagerInternal.h"
#include "platform/Engine.h"

namespace framework {

namespace {

struct SoundManagerState final : engine::EngineService {
    engine::Handle<AudioManagerInternal> cached;
};

}  // namespace

AudioManagerInternal* SoundManager::instance(bool create) {
    engine::Engine* e = CurrentEngine();
    if (e == nullptr)
        return nullptr;
    engine::Handle<AudioManagerInternal>& cached = e->Service<SoundManagerState>().cached;
    // A destroyed manager can still be reachable through the handle, so both the cached and the
    // found one are checked before use.
    if (AudioManagerInternal* manager = cached.get(); manager && !manager->destroyed())
        return manager;
    AudioManagerInternal* manager = e->world().FindObjectOfType<AudioManagerInternal>(true);
    if (manager != nullptr && manager->destroyed())
        manager = nullptr;
    if (manager == nullptr && create) {
        engine::SceneObject& object = e->world().CreateObject(std::string(k_ObjectName));
        manager = &object.AddComponent<AudioManagerInternal>();
    }
    // Also runs when nothing was found, replacing a stale handle with an empty one.
    cached =
        manager ? manager->handle<AudioManagerInternal>() : engine::Handle<AudioManagerInternal>{};
    return manager;
}

SoundHandle SoundManager::Acquire(AbstractSound* cue, engine::Vec3 position) {
    if (cue == nullptr)
        return {};
    AudioManagerInternal* manager = instance();
    return manager ? manager->Acquire(cue, position, false) : SoundHandle{};
}

void SoundManager::PlayOneShot(AbstractSound* cue, engine::Vec3 position) {
    // The identity rotation, w first.
    PlayOneShot(cue, position, engine::Quat{1, 0, 0, 0});
}

void SoundManager::PlayOneShot(AbstractSound* cue, engine::Vec3 position, engine::Quat rotation) {
    if (cue == nullptr)
        return;
    AudioManagerInternal* manager = instance();
    if (manager == nullptr)
        return;
    const SoundHandle handle = manager->Acquire(cue, position, true);
    handle.SetPositionAndRotation(position, rotation);
    handle.Play();
}

void SoundManager::Return(SoundInstance& sound) {
    // Handing a sound back must not create a manager just to receive it.
    if (AudioManagerInternal* manager = instance(false))
        manager->Return(sound);
}

}  // namespace framework
