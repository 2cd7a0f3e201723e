#pragma once

#include <string>
#include <vector>

#include "base/Minigames.h"
#include "base/Season.h"
#include "core/MinigameList.h"
#include "gui/FocusReceiver.h"
#include "platform/CachedComponent.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Receivers.h"
#include "platform/Reflection.h"

namespace engine {
class SceneObject;
}

namespace game {

class Dog;
class Items;
class Progress;
class ScreenOverlay;
class StrokeBar;

// The controller on the persistent game-logic object "global": it holds the game's authored
// settings and hands them to the per-engine services that do the work (the minigame switch,
// the savegame, the calendar, play time, the picture frame, the game's sounds, particle
// effects), finds or makes the puppy, starts the game, and answers the back and menu keys and
// the application's pause, focus and quit.
class Game : public engine::Component,
             public engine::ApplicationEventReceiver,
             public engine::SceneLoadedReceiver,
             public FocusReceiver {
    ENGINE_COMPONENT(Game)
  public:
    // Values of no operation's concern, kept with the controller.
    enum class GameState {
        None,
        Idle,
        FeedDragging,
        FeedComplete,
        FeedCancel,
        Stroke,
        StrokeEnd,
        JumpScreen,
        GoSleep,
        Sleeping,
        WakeUp
    };
    enum class GUISize { automatic = -1, small = 0, medium = 1, large = 2 };

    // Settings.
    Minigames startMinigame = Minigames::MinigameSleep;
    int seasonYear = 0;
    Season season = Season::undef;
    std::string savegameName;
    std::vector<MinigameEntry> minigames;
    std::vector<engine::TemplateRef> templatesParticleEffect;
    engine::AssetPath buttonSound;
    engine::AssetPath minigameSwitchSound;
    std::string screenshotCanvas;  // name of the object shown while a photo is taken
    engine::TemplateRef templatePuppy01;

    template <class V>
    void Fields(V& v) {
        v("startMinigame", startMinigame);
        v("seasonYear", seasonYear);
        v("season", season);
        v("savegameName", savegameName);
        v("minigames", minigames);
        v("templatesParticleEffect", templatesParticleEffect);
        v("buttonSound", buttonSound);
        v("minigameSwitchSound", minigameSwitchSound);
        v("screenshotCanvas", screenshotCanvas);
        v("templatePuppy01", templatePuppy01);
    }

    Game();
    ~Game() override;

    // The controller of the current engine, and what it carries; null without one.
    static Game* instance();
    static Dog* GetDog();
    static engine::SceneObject* GetDogObject();
    static Progress* GetProgress();
    static Items* GetItems();
    static StrokeBar* GetStrokeBar();
    static ScreenOverlay* GetScreenOverlay();

    // Reads the savegame or sets up a new game; false when the file could not be read (saving
    // then stays off for the run and the file is left as it is).
    bool Load();

    // The news system asks for the input focus: it wins the frame and lets go at once.
    static void OnNewsSystemRequestFocus();
    void OnGetFocus() override;

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void HandleBackKey();
    void HandleMenuKey();
    bool isInstance() const;
    void SaveIfInstance();
    engine::Handle<engine::SceneObject> dogObject_;
    // The controllers beside the game, asked for many times a frame.
    engine::CachedComponent<Progress> progress_;
    engine::CachedComponent<Items> items_;
    engine::CachedComponent<StrokeBar> strokeBar_;
    engine::CachedComponent<ScreenOverlay> screenOverlay_;
};

}  // namespace game
