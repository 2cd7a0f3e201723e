#include "minigames/MinigameComponents.h"

#include "platform/ComponentRegistry.h"

namespace game {

void RegisterMinigameComponents(engine::ComponentRegistry& /*registry*/) {
    // One line per minigame folder, e.g. RegisterDiscoComponents(registry);
}

}  // namespace game
