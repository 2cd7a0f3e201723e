#pragma once

#include <functional>
#include <string_view>

#include "platform/Reflection.h"

namespace game::CrossPromo {

// What the banner panel shows: nothing, only the start button, or the panel of banners.
enum class State { hide = 0, start = 1, full = 2 };

// The store whose banner list is wanted.
enum class PlatformID {
    undef = 0,
    ios = 1,
    google = 2,
    amazon = 3,
    opera = 4,
    samsung = 5,
    windows = 6,
    windowsPhone = 7
};

using StandardDelegate = std::function<void()>;
// The host is asked for the screen and calls the callback once it grants it.
using RequestFocusDelegate = std::function<void(StandardDelegate callback)>;
using ReleaseFocusDelegate = std::function<void()>;

}  // namespace game::CrossPromo

template <>
struct engine::EnumNames<game::CrossPromo::State> {
    static constexpr std::string_view names[] = {"hide", "start", "full"};
};

template <>
struct engine::EnumNames<game::CrossPromo::PlatformID> {
    static constexpr std::string_view names[] = {"undef", "ios",     "google",  "amazon",
                                                 "opera", "samsung", "windows", "windowsPhone"};
};
