#pragma once

#include "core/GameTime.h"
#include "minigames/Minigames.h"
#include "platform/EngineService.h"
#include "platform/Handle.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

class Game;
class IMinigame;

// The controller's run state shared by the whole game: one per engine, so every test starts
// afresh with a new engine.
struct GameShared : engine::EngineService {
    engine::Handle<engine::Component> instance;
    engine::Handle<engine::SceneObject> activeMinigameObject;
    engine::Handle<engine::Component> activeMinigameComponent;
    IMinigame* activeMinigame = nullptr;  // valid while activeMinigameComponent lives
    Minigames minigameID = Minigames::MinigameCommingSoon;
    GameTime actDate;
    float playTime = 0;
    bool waitForLoadLevel = false;
    bool sceneLoadPending = false;  // a load started by a switch, not yet arrived
};

// The shared state of the current engine; null without one.
GameShared* TryGameShared();

}  // namespace game
