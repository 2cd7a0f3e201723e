#include "platform/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float unscaledSeconds, double realtime) {
    unscaledSeconds = std::clamp(unscaledSeconds, 0.0f, maximumDeltaTime_);
    unscaledDeltaTime_ = unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    unscaledTime_ += unscaledSeconds;
    time_ += deltaTime_;
    realtime_ = realtime;
    ++frameCount_;
}

int Time::FixedStepsDue() {
    if (fixedDeltaTime_ <= 0)
        return 0;
    int steps = 0;
    // Small tolerance so that a frame of exactly one step is not lost to rounding.
    while (fixedTime_ + fixedDeltaTime_ <= time_ + 1e-7 && steps < 64) {
        fixedTime_ += fixedDeltaTime_;
        ++steps;
    }
    if (steps == 64)
        fixedTime_ = time_;
    return steps;
}

void Time::EnterFixedStep() {
    inFixedStep_ = true;
}

void Time::Reset() {
    *this = Time{};
}

}  // namespace engine
