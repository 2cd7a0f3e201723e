/*
 * Supplies the host the minigames talk to: the registered one, or a shared fallback that changes
 * nothing and returns neutral values. The lookup runs at each call, so a host registered later
 * takes over from the next call on.
 */
#include "minigames/MinigameHost.h"

#include "platform/SingleInstance.h"

namespace game {

namespace {

// Stands in when no controller is there: nothing to switch to, nothing shown, no gifts.
class NoHost final : public MinigameHost {
  public:
    void SetMinigame(Minigames) override {}
    Minigames GetLastMinigame() const override { return Minigames::MinigameUndef; }
    void AddXP(int, XPType) override {}
    int GetAndResetTrackXP() override { return 0; }
    void DrawProgress(bool, bool) override {}
    bool IsGiftOutstanding() const override { return false; }
    Gift OnGiftCollected() override { return {}; }
    bool IsMapVisible() const override { return false; }
    bool IsHelpVisible() const override { return false; }
    void ShowMap(bool) override {}
    void PlayButtonSound() override {}
    bool IsDecoModeActive() const override { return false; }
    // Echoes the id, so "hello" comes back as "hello" and a label is not left blank.
    std::string GetText(std::string_view id) const override { return std::string(id); }
    void StartCrossPromotion() override {}
    engine::Transform* SelectionContainer(engine::SceneObject&) override { return nullptr; }
};

}  // namespace

MinigameHost& MinigameHost::Current() {
    if (MinigameHost* host = engine::SingleInstance<MinigameHost>::Find())
        return *host;
    static NoHost none;  // holds no state
    return none;
}

}  // namespace game
