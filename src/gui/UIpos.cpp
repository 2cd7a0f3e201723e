/*
 * Steps a progress value toward the chosen end and turns it into a rectangle blended from two
 * placements. Update does the step and Place the blend; the hit test reads the stored result, so
 * it matches the last Place.
 */
#include "gui/UIpos.h"

#include <algorithm>

#include "platform/Engine.h"

namespace game {

UIpos::UIpos(const engine::Rect& on, const engine::Rect& off, float speed, bool startOn)
    : fadeSpeed(speed),
      fadeState(startOn ? 1.0f : 0.0f),
      targetOn(startOn),
      rectOn(on),
      rectOff(off) {
    Place();
}

bool UIpos::Update() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return Update(e ? e->time().deltaTime() : 0.0f);
}

bool UIpos::Update(float deltaTime) {
    if (targetOn) {
        // The end is tested before the step, so 0.9 plus 0.2 stores 1.1 and returns true; the next
        // call returns false.
        if (fadeState >= 1)
            return false;
        fadeState += deltaTime * fadeSpeed;
    } else {
        if (fadeState <= 0)
            return false;
        fadeState -= deltaTime * fadeSpeed;
    }
    Place();
    return true;
}

void UIpos::Place() {
    if (fadeState <= 0) {
        rectCurrent = rectOff;
    } else if (fadeState >= 1) {
        rectCurrent = rectOn;
    } else {
        const float t = fadeState;
        // With t 0.25, on 100 and off 20 this gives 25 + 15 = 40.
        auto mix = [t](float on, float off) { return t * on + (1 - t) * off; };
        rectCurrent = {mix(rectOn.x, rectOff.x), mix(rectOn.y, rectOff.y),
                       mix(rectOn.width, rectOff.width), mix(rectOn.height, rectOff.height)};
    }
}

bool UIpos::IsIn(engine::Vec2 pos) const {
    return pos.x >= rectCurrent.x && pos.x <= rectCurrent.xMax() && pos.y >= rectCurrent.y &&
           pos.y <= rectCurrent.yMax();
}

float UIpos::GetProgress() const {
    return std::clamp(fadeState, 0.0f, 1.0f);
}

}  // namespace game
