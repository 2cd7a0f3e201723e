// The puppy (src/dog/): its animation queue and sets, needs, skins and breeds, sounds and shadow.
// It includes camera, gui and base; the minigames drive it from above.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the component types of the dog and its breeds.
void RegisterDogComponents(engine::ComponentRegistry& registry);

}  // namespace game
