#pragma once

#include <array>
#include <cstddef>

namespace game {

// The kinds of care action the room counts during a visit; indices of its counters.
enum class TrackActions : int {
    food = 0,
    toy = 1,
    swipeLeft = 2,
    swipeUp = 3,
    swipeRight = 4,
    swipeDown = 5,
    tap = 6,
    numTrackActions = 7,
};

using TrackActionCounts = std::array<int, static_cast<std::size_t>(TrackActions::numTrackActions)>;

}  // namespace game
