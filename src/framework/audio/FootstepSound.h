#pragma once

// A footstep: plays its cue once where a bone crosses a height plane going down. The plane lies
// m_TriggerPlane above this component's object; the check runs after the frame's animation.

#include "framework/audio/AbstractSound.h"
#include "platform/Component.h"
#include "platform/DataAsset.h"
#include "platform/Math.h"
#include "platform/Reflection.h"

namespace engine {
class Transform;
}

namespace framework {

class FootstepSound : public engine::Component {
    ENGINE_COMPONENT(FootstepSound)
  public:
    void SetSoundCue(std::shared_ptr<AbstractSound> cue) { m_SoundCue.Assign(std::move(cue)); }
    void SetBone(engine::SceneObject* bone);
    void SetTriggerPlane(float height) { m_TriggerPlane = height; }

    template <class V>
    void Fields(V& v) {
        v("m_SoundCue", m_SoundCue);
        v("m_Bone", m_Bone);
        v("m_TriggerPlane", m_TriggerPlane);
    }

  protected:
    void LateUpdate() override;
    // The bone it watches; null while there is none.
    virtual engine::Transform* bone() const;

  private:
    engine::AssetRef<AbstractSound> m_SoundCue;
    engine::ObjectRef m_Bone;
    float m_TriggerPlane = 0;
    engine::Vec3 m_LastPosition{0, 0, 0};
};

}  // namespace framework
