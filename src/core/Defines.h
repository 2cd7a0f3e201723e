#pragma once

#include <string_view>

namespace game {

// Fixed names and addresses of the game.
struct Defines {
    static constexpr std::string_view ScreenshotFileName = "Screenshot.png";
    static constexpr std::string_view StoreUrlAndroid = "https://pupteria.org/get/android";
    static constexpr std::string_view StoreUrlIOS = "https://pupteria.org/get/ios";
};

}  // namespace game
