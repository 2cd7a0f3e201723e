/*
 * Puts the saved photo on the picture object in the room and then fades the start cover. A request
 * comes from Update or from the minigame switcher. The outdated flag says that the photo still has
 * to be set, while the started flag keeps Update from asking again on every frame.
 */
#include "core/PictureFrame.h"

#include "core/Defines.h"
#include "core/SavegameService.h"
#include "core/ScreenOverlay.h"
#include "minigames/IMinigame.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Trace.h"
#include "platform/image/TextureIo.h"
#include "platform/render/Renderer.h"

namespace game {

void PictureFrame::Reset(engine::SceneObject& coverObject) {
    coverObject_ = coverObject.handle();
    screenshotOutdated = true;
    screenshotUpdateStarted = false;
    clearOverlay = false;
    overlayCounter = 1;
}

void PictureFrame::OnNewScreenshot() {
    screenshotOutdated = true;
    // Clearing the started flag lets Update make one new attempt.
    screenshotUpdateStarted = false;
}

void PictureFrame::SetPictureframeToScreenshot() {
    engine::SceneObject* frame = engine_.world().Find("PictureScreenshot");
    const std::filesystem::path photo =
        engine_.Service<SavegameService>().PathOf(Defines::ScreenshotFileName);
    const bool havePhoto = engine::files::Exists(photo);
    if (frame && havePhoto) {
        auto* renderer = frame->GetComponent<engine::Renderer>();
        engine::TexturePtr picture = engine::ReadTextureFile(photo);
        if (renderer && picture) {
            engine::Trace::Event("pictureframe", {{"width", std::int64_t{picture->width()}},
                                                  {"height", std::int64_t{picture->height()}}});
            renderer->material().mainTexture = std::move(picture);
        }
    }
    // Asked before the room's scene is there (the first frame of a switch): the frame of the
    // scene still to come loads the photo when that scene is ready.
    screenshotOutdated = havePhoto && !frame;
    // Set even when there is no photo or picture object, so the cover does not wait for one.
    clearOverlay = true;
}

void PictureFrame::Update(float deltaTime, const IMinigame* active) {
    // Only these two minigames trigger the attempt from here.
    if (active &&
        (active->id == Minigames::MinigameSleep || active->id == Minigames::MinigameStd) &&
        screenshotOutdated && !screenshotUpdateStarted) {
        screenshotUpdateStarted = true;
        SetPictureframeToScreenshot();
    }
    if (!clearOverlay)
        return;
    // Counts only while a fade is requested. It is refilled by Reset alone, so once it has run
    // out, later requests fade the cover at the next Update without a wait.
    if (overlayCounter > 0)
        overlayCounter -= deltaTime;
    if (overlayCounter <= 0) {
        if (engine::SceneObject* o = coverObject_.get())
            if (auto* cover = o->GetComponent<StartOverlay>())
                cover->FadeOut();
        clearOverlay = false;
    }
}

}  // namespace game
