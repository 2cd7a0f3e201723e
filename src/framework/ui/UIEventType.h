#pragma once

// What a UI event reaction is told (UIEventType) and what a reaction's task listens to
// (UIEventTypes, one bit per event type: 1 << type).

#include <cstdint>
#include <string_view>

#include "platform/Reflection.h"

namespace framework {

enum class UIEventType : std::int32_t {
    None = 0,
    BeforeScreenEnter = 1,
    ScreenEnter = 2,
    BeforeScreenExit = 3,
    ScreenExit = 4,
    Select = 5,
    Deselect = 6,
    Submit = 7,
};

// Flags: Nothing = 1, BeforeScreenEnter = 2, ScreenEnter = 4, BeforeScreenExit = 8,
// ScreenExit = 16, Select = 32, Deselect = 64, Submit = 128.
using UIEventTypes = std::int32_t;

constexpr UIEventTypes MaskOf(UIEventType type) {
    return UIEventTypes{1} << static_cast<int>(type);
}

constexpr bool ContainsType(UIEventTypes mask, UIEventType type) {
    return (mask & MaskOf(type)) != 0;
}

}  // namespace framework

template <>
struct engine::EnumNames<framework::UIEventType> {
    static constexpr std::string_view names[] = {
        "None",   "BeforeScreenEnter", "ScreenEnter", "BeforeScreenExit", "ScreenExit",
        "Select", "Deselect",          "Submit"};
};
