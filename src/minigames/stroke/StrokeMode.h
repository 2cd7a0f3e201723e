#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Reflection.h"

namespace game {

// Which icon the stroke bar shows: stroking, or one of the washing steps.
enum class StrokeMode : std::int32_t { none = 0, stroke = 1, wet = 2, scrub = 3, dry = 4 };

}  // namespace game

template <>
struct engine::EnumNames<game::StrokeMode> {
    static constexpr std::string_view names[] = {"none", "stroke", "wet", "scrub", "dry"};
};
