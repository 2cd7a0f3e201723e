#include "core/LiteMap.h"

#include "core/Game.h"
#include "core/GameSounds.h"
#include "core/Map.h"
#include "core/MinigameSwitcher.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

void LiteMap::Start() {
    object().SetActive(false);
}

void MapRoomButton::Awake() {
    if (auto* button = object().GetComponent<engine::Button>())
        listener_ = button->onClick.AddListener([this] { OnRoomChosen(); });
}

void MapRoomButton::OnDestroy() {
    if (auto* button = object().GetComponent<engine::Button>())
        button->onClick.RemoveListener(listener_);
}

void MapRoomButton::OnRoomChosen() {
    if (Map* map = Map::instance())
        map->Show(false);
    engine::Engine::Current().Service<GameSounds>().PlayMinigameSwitchSound();
    engine::Engine::Current().Service<MinigameSwitcher>().SetMinigame(miniGame,
                                                                      MenuState::DogSelection);
}

}  // namespace game
