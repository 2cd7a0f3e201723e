/*
 * Makes the minigames' component types known by handing one registry to each folder's registration
 * function in turn. Nothing is found automatically: a new minigame folder needs its include and
 * its call here, or this function leaves its types out.
 */
#include "minigames/MinigameComponents.h"

#include "minigames/disco/DiscoComponents.h"
#include "minigames/dogselection/DogSelectionComponents.h"
#include "minigames/dress/DressComponents.h"
#include "minigames/garden/GardenComponents.h"
#include "minigames/sleep/SleepComponents.h"
#include "minigames/std/StdComponents.h"
#include "minigames/stroke/StrokeComponents.h"
#include "minigames/trampolin/TrampolinComponents.h"
#include "minigames/wash/WashComponents.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterMinigameComponents(engine::ComponentRegistry& registry) {
    RegisterSleepComponents(registry);
    RegisterStdComponents(registry);
    RegisterStrokeComponents(registry);
    RegisterWashComponents(registry);
    RegisterDogSelectionComponents(registry);
    RegisterTrampolinComponents(registry);
    RegisterDiscoComponents(registry);
    RegisterGardenComponents(registry);
    RegisterDressComponents(registry);
}

}  // namespace game
