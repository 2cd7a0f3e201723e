#pragma once

#include "platform/Math.h"

namespace framework {

// What one input device reports for one frame; every value 0 while idle.
struct LowLevelInputState {
    float menuHorizontal = 0;  // -1..1, right positive
    float menuVertical = 0;    // -1..1, up positive
    float menuSubmit = 0;
    float menuCancel = 0;
    float menuPause = 0;
    engine::Vec2 analogStickL{0, 0};  // -1..1 per axis, up positive
    engine::Vec2 analogStickR{0, 0};
    float a = 0, b = 0, x = 0, y = 0;
    float leftTrigger = 0, rightTrigger = 0;
    float leftBumper = 0, rightBumper = 0;
    float leftStick = 0, rightStick = 0;  // stick presses
    float dpadL = 0, dpadR = 0, dpadU = 0, dpadD = 0;
    bool hasError = false;  // reading the device failed this frame

    void Clear() { *this = LowLevelInputState{}; }
};

}  // namespace framework
