#pragma once

// The pooling component behind SoundManager: a pool of sound instances, each on an object of its
// own below this component's object, handed out per request and taken back when they end.

#include <vector>

#include "framework/audio/SoundHandle.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace engine {
class AudioListener;
}

namespace framework {

class AbstractSound;
class SoundConfig;
class SoundInstance;

class AudioManagerInternal : public engine::Component {
    ENGINE_COMPONENT(AudioManagerInternal)
  public:
    // Free instances asked for when the component is created.
    static constexpr int k_InitialPoolSize = 16;
    // The most objects one request creates.
    static constexpr int k_MaxCreatedPerRequest = 10;

    // Instances for the cue's current selection at `position`, set up but not started. A
    // one-shot skips 3D configs that are too far from the listener to be heard.
    SoundHandle Acquire(AbstractSound* cue, engine::Vec3 position, bool asOneShot);
    // A deactivated instance comes back; it is moved under this object in the next update.
    void Return(SoundInstance& sound);

    std::size_t freeCount() const { return m_Free.size(); }
    std::size_t poolSize() const { return m_PoolSize; }
    engine::Vec3 listenerPosition() const { return m_AudioListenerPosition; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Makes sure `count` instances are free, creating at most k_MaxCreatedPerRequest.
    void EnsureFree(int count);
    SoundInstance* PopFree();
    void RefreshListener();

    std::vector<engine::Handle<SoundInstance>> m_Reparent;
    std::vector<engine::Handle<SoundInstance>> m_Free;  // a stack
    std::vector<SoundConfig*> m_ConfigCache;
    int m_HandleId = 1;
    engine::Handle<engine::AudioListener> m_AudioListener;
    engine::Vec3 m_AudioListenerPosition{0, 0, 0};
    std::size_t m_PoolSize = 0;
    bool m_Destroying = false;
};

}  // namespace framework
