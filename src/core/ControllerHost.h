#pragma once

#include "minigames/MinigameHost.h"
#include "platform/EngineService.h"
#include "platform/Handle.h"

namespace engine {
class Engine;
}

namespace game {

// The game controller's side of what the minigames ask for: the minigame switch, Progress,
// the map and help, the texts, the cross-promotion and the dog-selection menu. One per engine;
// it takes the engine's SingleInstance<MinigameHost> slot when made.
class ControllerHost final : public engine::EngineService, public MinigameHost {
  public:
    explicit ControllerHost(engine::Engine& engine);

    void SetMinigame(Minigames id) override;
    Minigames GetLastMinigame() const override;
    void AddXP(int xp, XPType type) override;
    int GetAndResetTrackXP() override;
    void DrawProgress(bool progress, bool bell) override;
    bool IsGiftOutstanding() const override;
    Gift OnGiftCollected() override;
    bool IsMapVisible() const override;
    bool IsHelpVisible() const override;
    void ShowMap(bool show) override;
    void PlayButtonSound() override;
    bool IsDecoModeActive() const override;
    std::string GetText(std::string_view id) const override;
    void StartCrossPromotion() override;
    engine::Transform* SelectionContainer(engine::SceneObject& selection) override;
    void OnNewPhoto() override;
    void ShowScreenshotCanvas(bool show) override;

  private:
    engine::Engine& engine_;
    engine::Lifetime life_;
};

}  // namespace game
