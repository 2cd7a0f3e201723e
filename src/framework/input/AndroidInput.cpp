/*
 * Turns touches into two virtual sticks and the back key into menu input. Each update clears the
 * state, lets UpdateVirtualThumbsticks refresh the stored touch points, then has Stick turn each
 * pair of points into a deflection. The points live in members because a drag spans many frames.
 */
#include "framework/input/AndroidInput.h"

#include "framework/input/GamePad.h"
#include "platform/Input.h"

namespace framework {

namespace {

// Caps the length at 1 but keeps the direction: a drag of (300, 400) pixels gives (3, 4), length
// 5, so (0.6, 0.8). Dividing only above 1 also avoids a division by zero at rest.
engine::Vec2 Stick(engine::Vec2 now, engine::Vec2 origin) {
    const engine::Vec2 v = (now - origin) / AndroidInput::k_PixelsForFullDeflection;
    const float length = glm::length(v);
    return length > 1 ? v / length : v;
}

}  // namespace

void AndroidInput::UpdateVirtualThumbsticks() {
    if (!GamePad::virtualGamepadEnabled())
        return;
    const float width = static_cast<float>(m_Input->screenWidth());
    for (const engine::Touch& touch : m_Input->touches()) {
        engine::Vec2* now = nullptr;
        engine::Vec2* origin = nullptr;
        if (touch.position.x < 0.4f * width) {
            now = &m_AnalogL;
            origin = &m_AnalogLOrigin;
        } else if (touch.position.x > 0.6f * width) {
            now = &m_AnalogR;
            origin = &m_AnalogROrigin;
        } else {
            continue;
        }
        // Equal points give a zero stick, so a touch starts centred wherever it lands.
        switch (touch.phase) {
            case engine::TouchPhase::Began:
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                *now = *origin = touch.position;
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                *now = touch.position;
                break;
        }
    }
}

void AndroidInput::Update(LowLevelInputState& s) {
    s.Clear();
    UpdateVirtualThumbsticks();
    if (m_Input->GetKeyDown(engine::Key::Escape))
        s.menuCancel = s.menuPause = 1;
    s.analogStickL = Stick(m_AnalogL, m_AnalogLOrigin);
    s.analogStickR = Stick(m_AnalogR, m_AnalogROrigin);
}

}  // namespace framework
