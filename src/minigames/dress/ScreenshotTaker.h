#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Component.h"
#include "platform/image/Texture.h"

namespace engine {
class Camera;
}

namespace game {

// Takes the studio's photo: renders the main camera into a picture of the photo size, keeps it
// as the last photo and writes it as "Screenshot.png" beside the savegame. The file is replaced
// atomically: a write that fails leaves the previous photo as it was and says so in the log.
class ScreenshotTaker : public engine::Component {
    ENGINE_COMPONENT(ScreenshotTaker)
  public:
    static constexpr std::string_view kFileName = "Screenshot.png";
    static constexpr float kAspect = 1.25f;
    struct Size {
        int width;
        int height;
        friend bool operator==(const Size&, const Size&) = default;
    };

    template <class V>
    void Fields(V& /*v*/) {}

    // The last photo taken (RGB on screen, alpha 255), null before the first.
    engine::TexturePtr currentScreenshotTexture;

    // 300 x 240 on a screen narrower than 800 pixels, else 1024 x 860.
    static Size PhotoSize(float realScreenWidth);
    // Renders `camera` (its aspect set to 1.25 meanwhile) and writes the photo; false when no
    // photo could be taken or written (logged).
    bool SaveScreenshot(engine::Camera& camera, float realScreenWidth);
    bool SaveScreenshot();
    // Writes `photo` to `file` atomically; false (logged, the old file untouched) on failure.
    static bool WritePhoto(const engine::Texture& photo, const std::filesystem::path& file);
    // Where the photo lives: the folder of the player's files.
    static std::filesystem::path PhotoPath();
};

}  // namespace game
