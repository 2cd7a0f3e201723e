#pragma once

// What SoundManager::Acquire hands out: the handle's id and up to three sound instances. An
// instance counts only while its id is the handle's, so a handle whose sounds have completed or
// been recycled does nothing. Copied freely; every operation is harmless on an empty or stale
// handle.
//
//   SoundHandle h = SoundManager::Acquire(cue, position);
//   h.Play();
//   ...
//   h.Stop(SoundStopMode::AsAuthored);

#include "framework/audio/SoundStopMode.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace engine {
class SceneObject;
}

namespace framework {

class SoundInstance;

struct SoundHandle {
    static constexpr int k_MaxInstances = 3;

    int m_Id = 0;  // 0: the empty handle
    int m_Count = 0;
    engine::Handle<SoundInstance> m_E0;
    engine::Handle<SoundInstance> m_E1;
    engine::Handle<SoundInstance> m_E2;
    engine::Handle<SoundInstance> m_E3;  // never filled

    // Adds an instance and gives it the handle's id; false once the handle holds three.
    bool AddInstance(SoundInstance& sound);

    // Any live instance plays / loops.
    bool isPlaying() const;
    bool isLoop() const;
    // With `delay` > 0.001 the sounds start after that many seconds instead of their drawn delay.
    void Play(float delay = 0) const;
    void Stop(SoundStopMode mode = SoundStopMode::AsAuthored) const;
    void SetPosition(engine::Vec3 position) const;
    void SetPositionAndRotation(engine::Vec3 position, engine::Quat rotation) const;
    // Clamped to 0..1.
    void SetVolume(float volume) const;
    // The largest volume of the live instances; 0 when there is none.
    float GetVolume() const;
    // Without `worldPositionStays` the sounds sit exactly on the parent.
    void SetParent(engine::SceneObject* parent, bool worldPositionStays) const;

    // The instances that still belong to this handle.
    template <class F>
    void ForEachLive(F&& fn) const {
        for (const engine::Handle<SoundInstance>* slot : {&m_E0, &m_E1, &m_E2})
            if (SoundInstance* sound = Live(*slot))
                fn(*sound);
    }

  private:
    SoundInstance* Live(const engine::Handle<SoundInstance>& slot) const;
};

}  // namespace framework
