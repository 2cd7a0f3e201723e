#pragma once

#include <vector>

#include "base/Minigames.h"
#include "core/MenuState.h"
#include "core/MinigameList.h"
#include "platform/EngineService.h"
#include "platform/Handle.h"

namespace engine {
class Component;
class Engine;
class SceneObject;
struct SceneInfo;
enum class LoadSceneMode;
}  // namespace engine

namespace game {

class IMinigame;

// Keeps one minigame active and switches to another: removes the old one, makes the new one
// from its template in the authored list, and either settles at once (same scene) or fades to
// black, saves, loads the minigame's scene, moves the camera, places the dog and fades back in.
class MinigameSwitcher final : public engine::EngineService {
  public:
    explicit MinigameSwitcher(engine::Engine& engine) : engine_(engine) {}

    // The authored list; rows that do not count are left out with an error line each.
    void SetMinigames(const std::vector<MinigameEntry>& list);

    IMinigame* GetMinigame() const;
    engine::SceneObject* activeMinigameObject() const { return activeObject_.get(); }
    Minigames minigameID() const { return minigameID_; }
    void SetMinigameID(Minigames id) { minigameID_ = id; }
    Minigames GetLastMinigame() const { return lastMinigame_; }
    // A switch waits for the fade to black before it loads the minigame's scene.
    bool waitForLoadLevel() const { return waitForLoadLevel_; }

    void SetMinigame(Minigames minigame, MenuState menuState = MenuState::DogSelection);
    // The minigame is active (or any is, for MinigameUndef), the screen is clear and the camera
    // has arrived.
    bool IsMinigameReady(Minigames minigame) const;

    // Once per frame: loads the minigame's scene once the screen is black.
    void Update();
    void OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode);
    // Scene-ready step: after every scene load with its index, and with -1 for a switch within
    // the open scene.
    void OnSceneReady(int level);

  private:
    const MinigameEntry* Find(Minigames id) const;
    void ClearActive();

    engine::Engine& engine_;
    std::vector<MinigameEntry> minigames_;
    engine::Handle<engine::SceneObject> activeObject_;
    engine::Handle<IMinigame> active_;
    Minigames minigameID_ = Minigames::MinigameCommingSoon;
    Minigames lastMinigame_ = Minigames::MinigameUndef;
    bool waitForLoadLevel_ = false;
    bool sceneLoadPending_ = false;  // a load started by a switch, not yet arrived
};

}  // namespace game
