/*
 * Adds MinigameSleep to the registry the caller passes in, as a type argument.
 */
#include "minigames/sleep/SleepComponents.h"

#include "minigames/sleep/MinigameSleep.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterSleepComponents(engine::ComponentRegistry& registry) {
    registry.Register<MinigameSleep>();
}

}  // namespace game
