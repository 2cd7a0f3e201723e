#pragma once

// Tasks that start and stop framework sounds (SoundManager). All of them succeed in their first
// update; the sounds play on by themselves.

#include <string>

#include "framework/audio/AbstractSound.h"
#include "framework/audio/SoundHandle.h"
#include "framework/messaging/AbstractTask.h"
#include "platform/DataAsset.h"

namespace framework {

class IBoneProvider;

// Plays m_Cue at the origin.
class PlaySoundTask : public AbstractTask {
    ENGINE_COMPONENT(PlaySoundTask)
  public:
    engine::AssetRef<AbstractSound> m_Cue;

    template <class V>
    void Fields(V& v) {
        v("m_Cue", m_Cue);
    }

    const SoundHandle& handle() const { return m_Handle; }
    void Stop();

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }

  private:
    SoundHandle m_Handle;
};

// Plays m_Cue on the bone m_BoneName of the nearest IBoneProvider on this object or above it
// (inactive ones too); without one, or without that bone, at the origin.
class PlayActorSoundTask : public AbstractTask {
    ENGINE_COMPONENT(PlayActorSoundTask)
  public:
    engine::AssetRef<AbstractSound> m_Cue;
    std::string m_BoneName;

    template <class V>
    void Fields(V& v) {
        v("m_Cue", m_Cue);
        v("m_BoneName", m_BoneName);
    }

    const SoundHandle& handle() const { return m_Handle; }
    void Stop();

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }

  private:
    SoundHandle m_Handle;
    engine::Handle<engine::Component> m_BoneProvider;  // the provider's component
    bool m_BoneProviderLookedUp = false;
};

// Stops the sound of a PlaySoundTask as its config says.
class StopSoundTask : public AbstractTask {
    ENGINE_COMPONENT(StopSoundTask)
  public:
    engine::ComponentRef<PlaySoundTask> m_PlaySoundTask;

    template <class V>
    void Fields(V& v) {
        v("m_PlaySoundTask", m_PlaySoundTask);
    }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

// Stops the sound of a PlayActorSoundTask as its config says.
class StopActorSound : public AbstractTask {
    ENGINE_COMPONENT(StopActorSound)
  public:
    engine::ComponentRef<PlayActorSoundTask> m_PlaySound;

    template <class V>
    void Fields(V& v) {
        v("m_PlaySound", m_PlaySound);
    }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

}  // namespace framework
