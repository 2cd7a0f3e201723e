#include "core/PictureFrame.h"

#include "core/Defines.h"
#include "core/SavegameService.h"
#include "core/ScreenOverlay.h"
#include "minigames/IMinigame.h"
#include "platform/Engine.h"
#include "platform/Files.h"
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
    screenshotUpdateStarted = false;
}

void PictureFrame::SetPictureframeToScreenshot() {
    engine::SceneObject* frame = engine_.world().Find("PictureScreenshot");
    const std::filesystem::path photo =
        engine_.Service<SavegameService>().PathOf(Defines::ScreenshotFileName);
    if (frame && engine::files::Exists(photo)) {
        auto* renderer = frame->GetComponent<engine::Renderer>();
        engine::TexturePtr picture = engine::ReadTextureFile(photo);
        if (renderer && picture)
            renderer->material().mainTexture = std::move(picture);
    }
    screenshotOutdated = false;
    clearOverlay = true;
}

void PictureFrame::Update(float deltaTime, const IMinigame* active) {
    if (active &&
        (active->id == Minigames::MinigameSleep || active->id == Minigames::MinigameStd) &&
        screenshotOutdated && !screenshotUpdateStarted) {
        screenshotUpdateStarted = true;
        SetPictureframeToScreenshot();
    }
    if (!clearOverlay)
        return;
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
