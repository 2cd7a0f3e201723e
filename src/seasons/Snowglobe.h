#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"
#include "seasons/SnowRate.h"

namespace game {

// Falling snow in front of the camera on a particle effect: a burst when it appears, thicker
// while the device is shaken (or the space key is held). One per run in the Christmas season; a
// later one, or one in another season, removes its object.
class Snowglobe : public engine::Component {
    ENGINE_COMPONENT(Snowglobe)
  public:
    SnowRate::Tuning tuning;

    template <class V>
    void Fields(V& v) {
        v("minEmissionRate", tuning.minEmissionRate);
        v("maxEmissionRate", tuning.maxEmissionRate);
        v("minShakeDiff", tuning.minShakeDiff);
        v("maxShakeDiff", tuning.maxShakeDiff);
        v("startEmissionRateStart", tuning.startEmissionRateStart);
        v("startEmissionDuration", tuning.startEmissionDuration);
        v("startEmissionFade", tuning.startEmissionFade);
    }

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    std::optional<SnowRate> rate_;
    engine::Vec3 accOld_{0, 0, 0};
};

}  // namespace game
