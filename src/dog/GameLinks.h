#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "items/DecoRoom.h"
#include "items/ItemTab.h"
#include "items/Season.h"
#include "minigames/Minigames.h"
#include "platform/EngineService.h"

namespace engine {
class SceneObject;
}

namespace game {

class IMinigame;
class Dog;

// What the dog, the items, the minigame base and the camera need of the game controller and of
// the managers around it, in one per-engine place. The controller and the managers fill the
// hooks when they start; tests set them directly. Unset hooks answer neutrally.
struct GameLinks final : engine::EngineService {
    std::function<IMinigame*()> activeMinigame;
    std::function<Dog*()> dog;
    // The season the installation is configured for (the controller's `season` setting);
    // catalogue rewards compare item seasons with it.
    std::function<Season()> season;
    std::function<bool(Minigames)> isMinigameAvailable;
    std::function<void(std::string_view)> instantiateParticleEffect;
    std::function<void(const engine::SceneObject&)> releaseFocusHeldBy;
    std::function<void(ItemTab)> reloadInventory;  // reload on the tab, scrolled to the start
    std::function<void(DecoRoom)> setDecoRoom;
};

// The links of the current engine; null hooks behave as "nothing there".
GameLinks& Links();

IMinigame* ActiveMinigame();
Dog* ActiveDog();
Season CurrentSeason();
bool IsMinigameAvailable(Minigames id);
void InstantiateParticleEffect(std::string_view name);
void ReleaseFocusHeldBy(const engine::SceneObject& object);

}  // namespace game
