#pragma once

#include <cstdint>

namespace engine {

// Frame timing. The engine advances it once per frame; components read it.
class Time {
  public:
    float deltaTime() const { return deltaTime_; }  // scaled
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    double time() const { return time_; }  // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    float timeScale() const { return timeScale_; }
    std::int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0 ? step : fixedDeltaTime_; }
    // The longest frame that is simulated as such; longer frames are clamped.
    void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }

    // Engine side: start a frame that lasted `unscaledSeconds`, with real time `realtime`.
    void BeginFrame(float unscaledSeconds, double realtime);
    // Number of fixed steps due this frame; each is entered with EnterFixedStep.
    int FixedStepsDue();
    void EnterFixedStep();
    void LeaveFixedStep() { inFixedStep_ = false; }
    void Reset();

  private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double realtime_ = 0;
    float timeScale_ = 1;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
