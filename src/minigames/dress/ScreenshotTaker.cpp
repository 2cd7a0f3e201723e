/*
 * Renders a camera into a texture, keeps that as the last photo and writes it as a PNG into the
 * persistent data folder. The overload without arguments looks up the main camera and the real
 * screen width, then calls the other. The texture is kept before the write, so a failed write
 * still leaves the new picture for display.
 */
#include "minigames/dress/ScreenshotTaker.h"

#include "gui/GuiScaling.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/image/TextureIo.h"
#include "platform/render/Camera.h"

namespace game {

ScreenshotTaker::Size ScreenshotTaker::PhotoSize(float realScreenWidth) {
    // A width of exactly 800 already takes the larger size; 799 takes the smaller.
    return realScreenWidth < 800 ? Size{300, 240} : Size{1024, 860};
}

std::filesystem::path ScreenshotTaker::PhotoPath() {
    return engine::Engine::Current().device().persistentDataPath() / std::string(kFileName);
}

bool ScreenshotTaker::WritePhoto(const engine::Texture& photo, const std::filesystem::path& file) {
    std::string error;
    if (!engine::WritePngFile(photo, file, engine::PngChannels::Rgb, &error)) {
        engine::Log::Error("The photo could not be saved as " + file.string() + " (" + error +
                           "); the previous photo stays");
        return false;
    }
    return true;
}

bool ScreenshotTaker::SaveScreenshot() {
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) {
        engine::Log::Error("No photo: the scene has no main camera");
        return false;
    }
    return SaveScreenshot(*camera, GuiScaling::realWidth());
}

bool ScreenshotTaker::SaveScreenshot(engine::Camera& camera, float realScreenWidth) {
    const Size size = PhotoSize(realScreenWidth);
    // The aspect is forced for this one render and reset before the result is checked, so a failed
    // render does not leave it changed.
    camera.SetAspect(kAspect);
    engine::TexturePtr photo = camera.RenderToTexture(size.width, size.height, "Screenshot");
    camera.ResetAspect();
    // Without a picture, both the previous texture and the previous file stay.
    if (!photo)
        return false;
    currentScreenshotTexture = photo;
    const std::filesystem::path file = PhotoPath();
    const bool written = WritePhoto(*photo, file);
    engine::Trace::Event("photo", {{"width", static_cast<std::int64_t>(size.width)},
                                   {"height", static_cast<std::int64_t>(size.height)},
                                   {"written", written}});
    return written;
}

}  // namespace game
