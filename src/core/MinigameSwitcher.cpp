/*
 * Switches between minigames in stages spread over several frames. SetMinigame ends the old one,
 * creates the new object and makes it active at once. If the scene stays the same, OnSceneReady
 * follows directly. Otherwise the object sleeps while the screen darkens, Update saves and starts
 * the load, and OnSceneLoaded passes the arrival on to OnSceneReady, which wakes the object and
 * clears the screen. Two flags mark the stages: waitForLoadLevel_ until the load is requested,
 * then sceneLoadPending_ until it arrives.
 */
#include "core/MinigameSwitcher.h"

#include <string>

#include "base/DogEvents.h"
#include "camera/CameraControl.h"
#include "core/Game.h"
#include "core/Help.h"
#include "core/MainMenuController.h"
#include "core/Map.h"
#include "core/PictureFrame.h"
#include "core/SavegameService.h"
#include "core/ScreenOverlay.h"
#include "dog/Dog.h"
#include "gui/FocusManager.h"
#include "minigames/IMinigame.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "platform/Trace.h"

namespace game {

using engine::Log;

namespace {

void SwitchMenu(engine::World& world, MenuState state) {
    if (engine::SceneObject* menu = world.FindWithTag("DogSelection"))
        if (auto* controller = menu->GetComponentInChildren<MainMenuController>(true))
            controller->SwitchState(state);
}

}  // namespace

void MinigameSwitcher::SetMinigames(const std::vector<MinigameEntry>& list) {
    std::vector<std::string> errors;
    minigames_ = CheckMinigameList(list, errors);
    for (const std::string& error : errors)
        Log::Error("The game controller's " + error);
}

// The pointer leads into the list, so it holds only until the next SetMinigames.
const MinigameEntry* MinigameSwitcher::Find(Minigames id) const {
    for (const MinigameEntry& entry : minigames_)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

IMinigame* MinigameSwitcher::GetMinigame() const {
    return active_.get();
}

// Drops the handles and the dog event listener together, so that events do not go on to a minigame
// that is no longer active. It does not destroy the object.
void MinigameSwitcher::ClearActive() {
    activeObject_.reset();
    active_.reset();
    engine::SingleInstance<DogEventListener>::Of(engine_).Clear();
    minigameID_ = Minigames::MinigameCommingSoon;
}

void MinigameSwitcher::SetMinigame(Minigames minigame, MenuState menuState) {
    IMinigame* old = GetMinigame();
    // Asking for the active minigame again does nothing, so it is not restarted and the menu state
    // is not applied.
    if (old && old->id == minigame)
        return;
    // Read before DeInit, as the id is needed further down for the photo check and the last
    // minigame.
    const Minigames oldId = old ? old->id : Minigames::MinigameUndef;
    if (old)
        old->DeInit();
    if (Dog* dog = Game::GetDog())
        dog->StopAnimation();

    engine::World& world = engine_.world();
    engine::SceneObject* created = nullptr;
    if (IsPlayableMinigame(minigame)) {
        const MinigameEntry* entry = Find(minigame);
        if (entry && !entry->minigameTemplate.empty())
            created = engine_.loader().Instantiate(entry->minigameTemplate.path);
        else
            Log::Warning("The game controller has no template for " +
                         std::string(MinigameName(minigame)));
        if (minigame == Minigames::MinigameDogSelection)
            SwitchMenu(world, menuState);
    } else {
        Log::Error("You tried to set an minigame thats not defined!");
    }
    IMinigame* next = created ? created->GetComponent<IMinigame>() : nullptr;
    // An unplayable id, a missing template and a template without a minigame component all end
    // here. The old minigame has already been shut down, so none is active afterwards, and the
    // last minigame keeps its earlier value.
    if (!next) {
        if (created) {
            Log::Error("The template of " + std::string(MinigameName(minigame)) +
                       " has no minigame component");
            world.Destroy(*created);
        }
        ClearActive();
        return;
    }
    activeObject_ = created->handle();
    PictureFrame& frame = engine_.Service<PictureFrame>();
    // Leaving the garden marks the framed photo as outdated, so OnSceneReady sets it again.
    if (oldId == Minigames::MinigameGarden)
        frame.screenshotOutdated = true;
    lastMinigame_ = oldId;
    // The new minigame is registered before the overlay, help and scene steps, since OnSceneReady
    // and Update fetch it through GetMinigame.
    active_ = next->handle<IMinigame>();
    engine::SingleInstance<DogEventListener>::Of(engine_).Set(*next);
    minigameID_ = next->id;
    engine::Trace::Event("minigame", {{"id", MinigameName(next->id)}});

    if (ScreenOverlay* overlay = Game::GetScreenOverlay())
        overlay->SetMinigame(next);
    FocusManager::ReleaseFocus(nullptr);
    if (Help* help = Help::instance())
        help->SetPicture(next->helpTexture);
    if (Dog* dog = Game::GetDog())
        dog->PlayAnimation(next->idleAnimation, true);

    // No load is needed, so the fade and the save are skipped; -1 tells the scene-ready step that
    // the scene is unchanged.
    if (next->scene == engine_.scenes().activeSceneIndex()) {
        OnSceneReady(-1);
        return;
    }
    if (Map* map = Map::instance())
        map->QuickHide();
    // The object already exists but belongs to the coming scene: it has to survive the load, and
    // stays inactive until OnSceneReady turns it on.
    created->SetKeepOnLoad(true);
    created->SetActive(false);
    waitForLoadLevel_ = true;
    if (ScreenOverlay* overlay = Game::GetScreenOverlay())
        overlay->FadeOut(false);
    if (CameraControl* camera = CameraControl::instance())
        camera->paused = true;
}

void MinigameSwitcher::Update() {
    ScreenOverlay* overlay = Game::GetScreenOverlay();
    // The threshold just below 1 accepts a fade that ends a rounding error short of full black.
    if (!waitForLoadLevel_ || !overlay || overlay->GetAlpha() <= 0.999f)
        return;
    // Saving comes before the load is requested, while the old scene is still open and the screen
    // hides any delay.
    engine_.Service<SavegameService>().Save();
    if (const IMinigame* m = GetMinigame()) {
        // Read off the frame while the screen stays black; the scene-ready step follows its
        // arrival.
        sceneLoadPending_ = engine_.scenes().LoadSceneAsync(m->scene) != nullptr;
    }
    // Cleared after one request, or every further black frame would save and load again.
    waitForLoadLevel_ = false;
}

void MinigameSwitcher::OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode) {
    // Additive loads, and loads that no switch asked for, do not count as the arrival.
    if (!sceneLoadPending_ || mode != engine::LoadSceneMode::Single)
        return;
    sceneLoadPending_ = false;
    OnSceneReady(scene.index);
}

void MinigameSwitcher::OnSceneReady(int level) {
    if (IMinigame* m = GetMinigame()) {
        if (engine::SceneObject* cam = m->GetCamPosition()) {
            CameraControl* control = CameraControl::instance();
            if (level >= 0 && control)
                control->Init();
            // A camera at rest takes the new target and skips the move only after a scene load, so
            // with level -1 the move can play out. A camera still under way skips both its old
            // move and the new one.
            if (CameraControl::IsTargetReached()) {
                CameraControl::SetTargetObject(cam);
                if (level >= 0 && control)
                    control->SkipFade();
            } else {
                if (control)
                    control->SkipFade();
                CameraControl::SetTargetObject(cam);
                if (control)
                    control->SkipFade();
            }
        }
        if (CameraControl* control = CameraControl::instance())
            control->paused = false;
        if (ScreenOverlay* overlay = Game::GetScreenOverlay())
            overlay->FadeOut(true);
        m->object().SetActive(true);
        // The dog takes over the place's position, rotation and scale, the minigame object only
        // its position. If no such place is found, both stay where they are.
        if (engine::SceneObject* place = engine_.world().Find(m->dogPosition)) {
            if (engine::SceneObject* dog = Game::GetDogObject()) {
                dog->transform().SetPosition(place->transform().position());
                dog->transform().SetRotation(place->transform().rotation());
                dog->transform().SetLocalScale(place->transform().localScale());
            }
            m->object().transform().SetPosition(place->transform().position());
        }
    }
    PictureFrame& frame = engine_.Service<PictureFrame>();
    // Done for every ready scene, even with no active minigame, because the picture object may
    // only now exist.
    if (frame.screenshotOutdated) {
        frame.screenshotUpdateStarted = true;
        frame.SetPictureframeToScreenshot();
    }
}

bool MinigameSwitcher::IsMinigameReady(Minigames minigame) const {
    const ScreenOverlay* overlay = Game::GetScreenOverlay();
    if (overlay && overlay->GetAlpha() > 0)
        return false;
    if (!CameraControl::IsTargetReached())
        return false;
    const IMinigame* m = GetMinigame();
    if (!m)
        return false;
    // MinigameUndef acts as a wildcard, but only once some minigame is active.
    return minigame == m->id || minigame == Minigames::MinigameUndef;
}

}  // namespace game
