#pragma once

// Tasks that play a camera shake or a gamepad rumble once at their object's position. Both
// succeed in their first update; their Stop() does nothing (the shake and the rumble run out by
// themselves).

#include "framework/effects/CameraShakeConfig.h"
#include "framework/effects/RumbleConfig.h"
#include "framework/messaging/AbstractTask.h"
#include "platform/DataAsset.h"

namespace framework {

class PlayActorCameraShakeTask : public AbstractTask {
    ENGINE_COMPONENT(PlayActorCameraShakeTask)
  public:
    engine::AssetRef<CameraShakeConfig> m_Shake;

    template <class V>
    void Fields(V& v) {
        v("m_Shake", m_Shake);
    }

    void Stop() {}

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

class PlayActorRumbleTask : public AbstractTask {
    ENGINE_COMPONENT(PlayActorRumbleTask)
  public:
    engine::AssetRef<RumbleConfig> m_Rumble;

    template <class V>
    void Fields(V& v) {
        v("m_Rumble", m_Rumble);
    }

    void Stop() {}

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

}  // namespace framework
