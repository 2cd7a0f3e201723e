/*
 * Maps held keys and mouse movement onto the pad fields. It reports only what is down now; GamePad
 * derives clicks and repeats by comparing frames. One key may feed several fields, as A does for
 * the menu and the left stick.
 */
#include "framework/input/KeyboardInput.h"

#include "platform/Input.h"

namespace framework {

void KeyboardInput::Update(LowLevelInputState& s) {
    using engine::Key;
    const engine::Input& in = *m_Input;
    auto held = [&](Key k) { return in.GetKey(k); };
    // Many fields below are written only while a key is held, so without this they would keep old
    // values.
    s.Clear();
    // Later lines win for the same field.
    if (held(Key::Left) || held(Key::A))
        s.menuHorizontal = -1;
    if (held(Key::Right) || held(Key::D))
        s.menuHorizontal = 1;
    if (held(Key::Up) || held(Key::W))
        s.menuVertical = 1;
    if (held(Key::Down) || held(Key::S))
        s.menuVertical = -1;
    // Unlike the menu axes, opposite d-pad keys are both reported; GamePad's DpadOf settles the
    // conflict.
    s.dpadL = held(Key::Left) ? 1.0f : 0.0f;
    s.dpadR = held(Key::Right) ? 1.0f : 0.0f;
    s.dpadU = held(Key::Up) ? 1.0f : 0.0f;
    s.dpadD = held(Key::Down) ? 1.0f : 0.0f;
    if (held(Key::Return))
        s.menuSubmit = 1;
    if (held(Key::Backspace) || held(Key::Escape))
        s.menuCancel = 1;
    if (held(Key::Escape))
        s.menuPause = 1;
    s.a = held(Key::Digit1) ? 1.0f : 0.0f;
    s.b = held(Key::Digit2) ? 1.0f : 0.0f;
    s.x = held(Key::Digit3) ? 1.0f : 0.0f;
    s.y = held(Key::Digit4) ? 1.0f : 0.0f;
    s.leftTrigger = held(Key::Q) ? 1.0f : 0.0f;
    s.rightTrigger = held(Key::E) ? 1.0f : 0.0f;
    // W and D together give (1, 1); the length is not capped here.
    if (held(Key::A))
        s.analogStickL.x = -1;
    if (held(Key::D))
        s.analogStickL.x = 1;
    if (held(Key::W))
        s.analogStickL.y = 1;
    if (held(Key::S))
        s.analogStickL.y = -1;
    // The raw mouse axes pass through without scaling or clamping.
    s.analogStickR = {in.GetAxisRaw("Mouse X"), in.GetAxisRaw("Mouse Y")};
}

}  // namespace framework
