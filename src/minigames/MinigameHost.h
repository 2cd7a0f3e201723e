#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Minigames.h"
#include "items/Gift.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// What the minigames need of the game controller above them: the minigame switch, the XP and
// gifts, the map and help overlays, the cross-promotion and the dog-selection menu. The game
// controller implements it and claims SingleInstance<MinigameHost>; without one (a minigame on
// its own in a test) `MinigameHost::Current()` answers with a host that does nothing.
class MinigameHost {
  public:
    // The need an action serves; the values are those of the controller's XP types.
    enum class XPType : std::int32_t { undef = 0, food = 1, fun = 2, clean = 3, love = 4 };

    virtual ~MinigameHost() = default;

    static MinigameHost& Current();

    virtual void SetMinigame(Minigames id) = 0;
    virtual Minigames GetLastMinigame() const = 0;

    virtual void AddXP(int xp, XPType type) = 0;
    // The XP awarded since the last call.
    virtual int GetAndResetTrackXP() = 0;
    // The XP bar and the bell, drawn in the GUI pass.
    virtual void DrawProgress(bool progress, bool bell) = 0;
    virtual bool IsGiftOutstanding() const = 0;
    // Opens one outstanding gift.
    virtual Gift OnGiftCollected() = 0;

    virtual bool IsMapVisible() const = 0;
    virtual bool IsHelpVisible() const = 0;
    virtual void ShowMap(bool show) = 0;
    virtual void PlayButtonSound() = 0;
    // The player is decorating the room.
    virtual bool IsDecoModeActive() const = 0;

    // The text of `id` in the player's language.
    virtual std::string GetText(std::string_view id) const = 0;

    // The cross-promotion starts over (the dog selection was opened).
    virtual void StartCrossPromotion() = 0;
    // Where the menu controller on `selection` keeps its list of dogs; null without one.
    virtual engine::Transform* SelectionContainer(engine::SceneObject& selection) = 0;
    // A new photo was written beside the savegame: the rooms' picture frames show it.
    virtual void OnNewPhoto() {}
    // Shows or hides the object whose contents appear in a photo along with the room.
    virtual void ShowScreenshotCanvas(bool /*show*/) {}
};

}  // namespace game
