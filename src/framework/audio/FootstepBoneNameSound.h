#pragma once

// A footstep whose bone is found by name: at start, the nearest IBoneProvider on its object or a
// parent is asked for m_BoneName.

#include <string>

#include "framework/audio/FootstepSound.h"
#include "platform/Handle.h"

namespace framework {

class FootstepBoneNameSound : public FootstepSound {
    ENGINE_COMPONENT(FootstepBoneNameSound)
  public:
    const std::string& boneName() const { return m_BoneName; }
    void SetBoneName(std::string name) { m_BoneName = std::move(name); }

    template <class V>
    void Fields(V& v) {
        FootstepSound::Fields(v);
        v("m_BoneName", m_BoneName);
    }

  protected:
    void Start() override;
    engine::Transform* bone() const override;

  private:
    std::string m_BoneName;
    engine::Handle<engine::SceneObject> m_FoundBone;
};

}  // namespace framework
