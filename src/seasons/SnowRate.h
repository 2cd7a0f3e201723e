#pragma once

namespace game {

// The snow of the snow globe: a burst when it appears, then snow that thickens while the device
// is shaken and thins out when it is still.
class SnowRate {
  public:
    struct Tuning {
        float minEmissionRate = 0;
        float maxEmissionRate = 50;
        float minShakeDiff = 0.6f;
        float maxShakeDiff = 0.6f;
        float startEmissionRateStart = 20;
        float startEmissionDuration = 5;
        float startEmissionFade = 10;
    };

    explicit SnowRate(const Tuning& tuning);

    // Advances by `dt` with the shake measured in this step (largest change of an axis per
    // second); the particles per second to emit now.
    float Step(float dt, float shakeDiff);
    float emissionRate() const { return emissionRate_; }

  private:
    Tuning tuning_;
    float emissionRate_ = 0;
    float startEmissionCounter_;
};

}  // namespace game
