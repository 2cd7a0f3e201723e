/*
 * Registers the four component classes of the photo studio with the registry passed in; a further
 * component class of this minigame would need its own line here.
 */
#include "minigames/dress/DressComponents.h"

#include "minigames/dress/Flashlight.h"
#include "minigames/dress/MinigameDress.h"
#include "minigames/dress/ScreenshotTaker.h"
#include "minigames/dress/SharePicturePopUp.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterDressComponents(engine::ComponentRegistry& registry) {
    registry.Register<MinigameDress>();
    registry.Register<ScreenshotTaker>();
    registry.Register<SharePicturePopUp>();
    registry.Register<Flashlight>();
}

}  // namespace game
