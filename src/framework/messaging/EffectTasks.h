#pragma once

// Tasks that start and stop pooled effects (EffectManager). Both succeed in their first update.

#include "framework/effects/EffectHandle.h"
#include "framework/messaging/AbstractTask.h"
#include "platform/Reflection.h"

namespace framework {

// Plays the effect template m_Effect at m_Bone's position and rotation and keeps it on the bone
// (at this object's placement when no bone is named).
class PlayActorEffectTask : public AbstractTask {
    ENGINE_COMPONENT(PlayActorEffectTask)
  public:
    engine::TemplateRef m_Effect;
    engine::ObjectRef m_Bone;

    template <class V>
    void Fields(V& v) {
        v("m_Effect", m_Effect);
        v("m_Bone", m_Bone);
    }

    const EffectHandle& handle() const { return m_Handle; }
    void Stop() { m_Handle.Stop(); }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }

  private:
    EffectHandle m_Handle;
};

class StopEffectTask : public AbstractTask {
    ENGINE_COMPONENT(StopEffectTask)
  public:
    engine::ComponentRef<PlayActorEffectTask> m_PlayEffectTask;

    template <class V>
    void Fields(V& v) {
        v("m_PlayEffectTask", m_PlayEffectTask);
    }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

}  // namespace framework
