/*
 * Hides the map canvas on its first run and handles the choice of a room. A choice starts the
 * map's fade-out if there is a map, then plays the sound and requests the minigame.
 */
#include "core/LiteMap.h"

#include "core/Game.h"
#include "core/GameSounds.h"
#include "core/Map.h"
#include "core/MinigameSwitcher.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace game {

void LiteMap::Start() {
    object().SetActive(false);
}

void MapRoomButton::OnRoomChosen() {
    if (Map* map = Map::instance())
        map->Show(false);
    engine::Engine::Current().Service<GameSounds>().PlayMinigameSwitchSound();
    engine::Engine::Current().Service<MinigameSwitcher>().SetMinigame(miniGame,
                                                                      MenuState::DogSelection);
}

}  // namespace game
