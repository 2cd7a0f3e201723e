#pragma once

// An object in a camera's parent chain that the camera shakes of its layer id move: every frame
// the running shakes' offsets are summed (positions added, rotations chained) and written into
// this object's local placement. It is meant to sit at zero local offset with the camera below
// it; a frame without shakes leaves it as it was last set.

#include "framework/effects/CameraShakeLayerId.h"
#include "platform/Component.h"
#include "platform/DataAsset.h"
#include "platform/Math.h"

namespace framework {

class CameraShakeLayer : public engine::Component {
    ENGINE_COMPONENT(CameraShakeLayer)
  public:
    CameraShakeLayerId* layerId() const { return m_LayerId.get(); }
    void SetLayerId(std::shared_ptr<CameraShakeLayerId> id) { m_LayerId.Assign(std::move(id)); }

    // The manager's side.
    void Shake(engine::Vec3 position, engine::Quat rotation);
    void ApplyShakes();

    template <class V>
    void Fields(V& v) {
        v("m_LayerId", m_LayerId);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::AssetRef<CameraShakeLayerId> m_LayerId;
    bool m_Begin = false;
    engine::Vec3 m_Position{0, 0, 0};
    engine::Quat m_Rotation{1, 0, 0, 0};
};

}  // namespace framework
