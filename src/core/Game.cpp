/*
 * Runs the game from one component that holds the engine's single Game slot. Awake claims the slot
 * and sets up the services, Start loads the savegame and then opens the first minigame, and Update
 * drives play time, the picture frame, the switcher and the two keys. The static getters go
 * through instance() and give null when no controller holds the slot. A second Game destroys
 * itself in Awake, and isInstance() keeps its other callbacks from starting, ticking or saving the
 * game twice.
 */
#include "core/Game.h"

#include "base/Calendar.h"
#include "base/ParticleEffects.h"
#include "core/ControllerHost.h"
#include "core/GameSounds.h"
#include "core/Help.h"
#include "core/MainMenuController.h"
#include "core/Map.h"
#include "core/MinigameSwitcher.h"
#include "core/PictureFrame.h"
#include "core/PlayTime.h"
#include "core/Progress.h"
#include "core/SavegameService.h"
#include "core/ScreenOverlay.h"
#include "dog/Dog.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "items/Inventory.h"
#include "items/Items.h"
#include "minigames/IMinigame.h"
#include "minigames/stroke/StrokeBar.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "platform/gui/GuiSystem.h"
#include "seasons/UserDecoManager.h"

namespace game {

using engine::Log;

namespace {

MinigameSwitcher& Switcher() {
    return engine::Engine::Current().Service<MinigameSwitcher>();
}

void SwitchMenu(engine::World& world, MenuState state) {
    if (engine::SceneObject* menu = world.FindWithTag("DogSelection"))
        if (auto* controller = menu->GetComponentInChildren<MainMenuController>(true))
            controller->SwitchState(state);
}

}  // namespace

Game::Game() = default;
Game::~Game() = default;

// --- what the controller carries -----------------------------------------------------------

Game* Game::instance() {
    return engine::SingleInstance<Game>::Find();
}

Dog* Game::GetDog() {
    engine::SceneObject* o = GetDogObject();
    return o ? o->GetComponent<Dog>() : nullptr;
}

engine::SceneObject* Game::GetDogObject() {
    Game* g = instance();
    return g ? g->dogObject_.get() : nullptr;
}

// Like the three getters below, this asks the cache with the controller's own object, so the
// component is expected there, beside Game.
Progress* Game::GetProgress() {
    Game* g = instance();
    return g ? g->progress_.Get(g->object()) : nullptr;
}

Items* Game::GetItems() {
    Game* g = instance();
    return g ? g->items_.Get(g->object()) : nullptr;
}

StrokeBar* Game::GetStrokeBar() {
    Game* g = instance();
    return g ? g->strokeBar_.Get(g->object()) : nullptr;
}

ScreenOverlay* Game::GetScreenOverlay() {
    Game* g = instance();
    return g ? g->screenOverlay_.Get(g->object()) : nullptr;
}

bool Game::isInstance() const {
    return instance() == this;
}

// --- creation and start --------------------------------------------------------------------

void Game::Awake() {
    engine::Engine& e = engine::Engine::Current();
    // A duplicate has to leave before it reaches the services, or its settings would replace those
    // of the first controller. Destroy does not end this function, hence the return.
    if (!engine::SingleInstance<Game>::Of(e).Claim(*this)) {
        world().Destroy(*this);
        return;
    }
    // The GUI, its scaling and the focus system are in place before the first frame runs.
    engine::GuiSystem::Current();
    GuiScaling::service();
    FocusManager::state();

    // The result is not needed: asking for the service makes it, and its constructor fills the
    // slot through which the minigames find their MinigameHost.
    e.Service<ControllerHost>();
    MinigameSwitcher& switcher = e.Service<MinigameSwitcher>();
    switcher.SetMinigameID(Minigames::MinigameCommingSoon);
    switcher.SetMinigames(minigames);
    e.Service<PictureFrame>().Reset(object());
    e.Service<ParticleEffects>().SetTemplates(templatesParticleEffect);
    GameSounds& sounds = e.Service<GameSounds>();
    sounds.SetSourceObject(object());
    sounds.LoadMixer();
    sounds.buttonSound = buttonSound;
    sounds.minigameSwitchSound = minigameSwitchSound;

    // A puppy already in the world wins over the template, so a second one is not made. The handle
    // is stored even when the object has no Dog component; GetDogObject() then returns the object
    // while GetDog() returns null.
    engine::SceneObject* dog = world().Find("puppy01");
    if (!dog && !templatePuppy01.empty())
        dog = e.loader().Instantiate(templatePuppy01.path);
    if (dog) {
        dogObject_ = dog->handle();
        if (Dog* puppy = dog->GetComponent<Dog>()) {
            dog->SetName("dog");
            engine::SingleInstance<Dog>::Of(e).Set(*puppy);
        }
    }

    Calendar& calendar = e.Service<Calendar>();
    calendar.SetToday(GameTime(e.Now()));
    std::string error;
    // A bad season setting is logged and the start goes on. The error text is set in the middle of
    // a sentence, so it must read on from "The game controller's".
    if (!calendar.Configure(season, seasonYear, error))
        Log::Error("The game controller's " + error + "; no season runs");
}

void Game::Start() {
    if (!isInstance())
        return;
    // Loading comes before the first switch, so the first minigame starts with the player's saved
    // state. A failed load does not stop the start.
    if (!Load())
        Log::Error(
            "The game starts without its savegame; nothing is saved during this run so that the "
            "file stays as it is");
    MinigameSwitcher& switcher = Switcher();
    if (!switcher.GetMinigame()) {
        switcher.SetMinigame(startMinigame, MenuState::DogSelection);
        SwitchMenu(world(), MenuState::DogSelection);
    }
    // Keeps the puppy alive when another scene is loaded; otherwise it would go with the old scene
    // and the getters would return null.
    if (engine::SceneObject* dog = GetDogObject())
        dog->SetKeepOnLoad(true);
}

bool Game::Load() {
    SavegameService& savegame = engine::Engine::Current().Service<SavegameService>();
    savegame.SetFileName(savegameName);
    if (!savegame.Load())
        return false;
    // These six games are made available on the map whatever the savegame held. A failed load has
    // returned before this point and leaves the map as it was.
    if (Map* map = Map::instance())
        for (Minigames id :
             {Minigames::MinigameTrampolin, Minigames::MinigameStd, Minigames::MinigameWash,
              Minigames::MinigameDisco, Minigames::MinigameDress, Minigames::MinigameGarden})
            map->SetGameAvailable(id);
    return true;
}

void Game::OnDestroy() {
    engine::SingleInstance<Game>::Of(engine::Engine::Current()).Release(*this);
}

// --- per frame -----------------------------------------------------------------------------

void Game::Update() {
    if (!isInstance())
        return;
    engine::Engine& e = engine::Engine::Current();
    const float dt = e.time().deltaTime();
    e.Service<PlayTime>().Add(dt);
    // The picture frame is given the minigame as it stands before the switcher's own update, while
    // the keys below act on the state after it.
    MinigameSwitcher& switcher = e.Service<MinigameSwitcher>();
    e.Service<PictureFrame>().Update(dt, switcher.GetMinigame());
    switcher.Update();

    if (e.input().GetKeyDown(engine::Key::Escape))
        HandleBackKey();
    if (e.input().GetKeyDown(engine::Key::Menu))
        HandleMenuKey();
}

// Undoes one layer per press, topmost first: map, help, decoration mode, then the minigame. With
// the map open over decoration mode in MinigameGarden, the first press closes the map, the second
// leaves decoration mode, the third goes to MinigameStd, the fourth to MinigameSleep and the fifth
// quits.
void Game::HandleBackKey() {
    if (Map* map = Map::instance(); map && map->IsVisible()) {
        map->Show(false);
        return;
    }
    if (Help* help = Help::instance(); help && help->IsVisible()) {
        help->Show(false);
        return;
    }
    Inventory* inventory = Inventory::instance();
    if (inventory && Inventory::CurrentMode() == Inventory::Mode::deco) {
        inventory->Show(true, Inventory::Mode::standard);
        // Leaving decoration mode keeps the room's new look on disk.
        if (UserDecoManager* decoration = UserDecoManager::instance();
            decoration && decoration->decoMode()) {
            decoration->SetDecoMode(false);
            engine::Engine::Current().Service<SavegameService>().Save();
        }
        return;
    }
    // Lets go of a held item before the minigame changes, so that it is not carried into the next
    // one.
    if (inventory)
        inventory->ReleaseItem();
    MinigameSwitcher& switcher = Switcher();
    switch (switcher.minigameID()) {
        case Minigames::MinigameStd:
            switcher.SetMinigame(Minigames::MinigameSleep);
            break;
        case Minigames::MinigameSleep:
            engine::Engine::Current().Quit();
            break;
        default:
            // Before the first switch the id is MinigameCommingSoon and there is no minigame, so
            // the key does nothing.
            if (switcher.GetMinigame())
                switcher.SetMinigame(Minigames::MinigameStd);
            break;
    }
}

// Opens the map but does not close it; that is left to the back key. The map stays shut while the
// minigame hides the standard buttons and during MinigameSleep.
void Game::HandleMenuKey() {
    IMinigame* m = Switcher().GetMinigame();
    if (m && m->StandardButtonsVisible() && m->id != Minigames::MinigameSleep)
        if (Map* map = Map::instance())
            map->Show(true);
}

void Game::OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode) {
    if (isInstance())
        Switcher().OnSceneLoaded(scene, mode);
}

// --- focus and application events ----------------------------------------------------------

void Game::OnNewsSystemRequestFocus() {
    if (Game* g = instance())
        FocusManager::RequestFocus(g->object(), FocusPriority::NewsUI);
}

void Game::OnGetFocus() {
    // Gives back just the focus requested at NewsUI priority; focus at another priority is left
    // alone.
    if (FocusManager::GetFocusPriority() == FocusPriority::NewsUI)
        FocusManager::ReleaseFocus(&object());
}

void Game::SaveIfInstance() {
    if (isInstance())
        engine::Engine::Current().Service<SavegameService>().Save();
}

void Game::OnApplicationPause(bool paused) {
    if (paused)
        SaveIfInstance();
}

void Game::OnApplicationFocus(bool focused) {
    if (!focused)
        SaveIfInstance();
}

void Game::OnApplicationQuit() {
    SaveIfInstance();
}

}  // namespace game
