#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTime.h"
#include "core/MenuState.h"
#include "gui/FocusReceiver.h"
#include "items/Season.h"
#include "minigames/Minigames.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Receivers.h"
#include "platform/Reflection.h"
#include "platform/image/Texture.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class Dog;
class IMinigame;
class Items;
class Progress;
class ScreenOverlay;
class StrokeBar;

// The central controller on the persistent game-logic object "global": the active minigame and
// the switch between minigames, the savegame, the calendar and seasons, play time, the back and
// menu keys, the picture frame and small shared services. Other code reaches it through the
// static accessors, which give neutral answers when no controller exists.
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
    engine::TemplateRef templateMinigameSleep;
    engine::TemplateRef templateMinigameStd;
    engine::TemplateRef templateMinigameStroke;
    engine::TemplateRef templateMinigameWash;
    engine::TemplateRef templateMinigameDress;
    engine::TemplateRef templateMinigameDisco;
    engine::TemplateRef templateMinigameTrampolin;
    engine::TemplateRef templateMinigameGarden;
    engine::TemplateRef templateMinigameDogSelection;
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
        v("templateMinigameSleep", templateMinigameSleep);
        v("templateMinigameStd", templateMinigameStd);
        v("templateMinigameStroke", templateMinigameStroke);
        v("templateMinigameWash", templateMinigameWash);
        v("templateMinigameDress", templateMinigameDress);
        v("templateMinigameDisco", templateMinigameDisco);
        v("templateMinigameTrampolin", templateMinigameTrampolin);
        v("templateMinigameGarden", templateMinigameGarden);
        v("templateMinigameDogSelection", templateMinigameDogSelection);
        v("templatesParticleEffect", templatesParticleEffect);
        v("buttonSound", buttonSound);
        v("minigameSwitchSound", minigameSwitchSound);
        v("screenshotCanvas", screenshotCanvas);
        v("templatePuppy01", templatePuppy01);
    }

    // Runtime state.
    Minigames lastMinigame = Minigames::MinigameUndef;
    bool screenshotOutdated = true;
    bool screenshotUpdateStarted = false;
    bool clearOverlay = false;
    float overlayCounter = 1;  // seconds before the start cover fades
    GameTime easterSunday;

    Game();
    ~Game() override;

    // --- shared accessors -----------------------------------------------------------------
    static Game* instance();
    static IMinigame* GetMinigame();
    static engine::SceneObject* activeMinigameObject();
    static Minigames minigameID();
    static void SetMinigameID(Minigames id);
    static GameTime actDate();
    static void SetActDate(GameTime date);
    static Dog* GetDog();
    static engine::SceneObject* GetDogObject();
    static Progress* GetProgress();
    static Items* GetItems();
    static StrokeBar* GetStrokeBar();
    static ScreenOverlay* GetScreenOverlay();
    static Minigames GetLastMinigame();
    static float playTime();
    static void SetPlayTime(float seconds);
    static bool loadFinished();
    static bool waitForLoadLevel();

    // --- minigames --------------------------------------------------------------------------
    static void SetMinigame(Minigames minigame, MenuState menuState = MenuState::DogSelection);
    static bool IsMinigameReady(Minigames minigame);
    static void ShowMap(bool show);

    // --- savegame ---------------------------------------------------------------------------
    // Reads the savegame or sets up a new game; false when the file could not be read (saving
    // then stays off for the run and the file is left as it is).
    bool Load();
    // Writes the whole savegame; nothing before loading has finished.
    static void Save();
    // A file beside the savegame.
    static std::filesystem::path GetPath(std::string_view fileName);

    // --- calendar ---------------------------------------------------------------------------
    static bool IsSeasonActive(Season season);
    // Gregorian Easter Sunday of the year.
    static GameTime EasterSunday(int year);
    static void UpdateDate();

    // --- play time --------------------------------------------------------------------------
    static void ResetPlayTime();
    // Play time in minutes with at most two decimals ("1.5" after 90 seconds).
    static std::string GetPlayTimeString();

    // --- services for the minigames -------------------------------------------------------------
    static bool IsOverDog(engine::Vec2 fingerPos);
    static engine::SceneObject* InstantiateParticleEffect(std::string_view name);
    static engine::Vec2 WorldToScreenPoint(engine::Vec3 pos);
    static engine::Vec2 WorldToScaledScreenPoint(engine::Vec3 pos);
    static engine::Vec2 WorldToScaledScreenPoint(engine::Vec3 pos, const engine::Texture& tex);
    static void PlayButtonSound();
    static void PlayMinigameSwitchSound();
    // The controller's audio source (on the game-logic object).
    static engine::AudioSource* GetAudio();
    // Plays a clip one-shot on the controller's audio source.
    static void PlaySound(const engine::AssetPath& clip);

    // --- picture frame ----------------------------------------------------------------------
    static void OnNewScreenshot();
    static bool ScreenshotLoaded();
    static void SetPictureframeToScreenshot();

    // --- news hook and focus ------------------------------------------------------------------
    static void OnNewsSystemRequestFocus();
    void OnGetFocus() override;
    void CameraTargetReached() {}

    // Scene-ready step: after every scene load with its index, and with -1 for a switch within
    // the open scene.
    void OnSceneReady(int level);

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
    void SwitchMinigame(Minigames minigame, MenuState menuState);
    void HandleBackKey();
    void HandleMenuKey();
    const engine::TemplateRef* TemplateFor(Minigames minigame) const;
    bool isInstance() const;

    engine::Handle<engine::SceneObject> dogObject_;
};

}  // namespace game
