#pragma once

#include "platform/Math.h"

namespace game {

// A rectangle that slides or grows between an "off" and an "on" placement. The owner calls
// Update once per frame.
class UIpos {
  public:
    float fadeSpeed = 1;  // per second
    float fadeState = 0;  // 0 off, 1 on; may pass either end by one frame's step
    bool targetOn = false;
    engine::Rect rectOn;
    engine::Rect rectOff;
    engine::Rect rectCurrent;

    UIpos() = default;
    UIpos(const engine::Rect& on, const engine::Rect& off, float speed, bool startOn);

    void SetOnOff(bool on) { targetOn = on; }
    // Advances by the frame time of the current engine; true when the state moved.
    bool Update();
    bool Update(float deltaTime);
    const engine::Rect& GetRect() const { return rectCurrent; }
    const engine::Rect& GetRectTarget() const { return rectOn; }
    const engine::Rect& GetRectStart() const { return rectOff; }
    bool IsOn() const { return targetOn; }
    bool IsVisible() const { return fadeState > 0 || targetOn; }
    bool IsReady() const { return fadeState >= 1; }
    bool IsIn(engine::Vec2 pos) const;
    float GetProgress() const;

  private:
    void Place();
};

}  // namespace game
