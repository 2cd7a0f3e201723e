#pragma once

#include "platform/EngineService.h"
#include "platform/Handle.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class IMinigame;

// The last photo on the room's picture frame ("PictureScreenshot"), refreshed when a new photo
// was taken or the garden was left, and the start cover, which fades one second after the first
// refresh.
class PictureFrame final : public engine::EngineService {
  public:
    explicit PictureFrame(engine::Engine& engine) : engine_(engine) {}

    bool screenshotOutdated = true;
    bool screenshotUpdateStarted = false;
    bool clearOverlay = false;
    float overlayCounter = 1;  // seconds before the start cover fades

    // The object carrying the start cover (the game-logic object); the values above start over.
    void Reset(engine::SceneObject& coverObject);
    void OnNewScreenshot();
    bool ScreenshotLoaded() const { return !screenshotOutdated; }
    void SetPictureframeToScreenshot();
    // Once per frame: refreshes an outdated frame in the bedroom and the care room, and counts
    // down to the fading of the start cover.
    void Update(float deltaTime, const IMinigame* active);

  private:
    engine::Engine& engine_;
    engine::Handle<engine::SceneObject> coverObject_;
};

}  // namespace game
