#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The component types of the dog and its breeds, together with those of the item catalogue and
// the camera that the dog's scenes always need (RegisterItemsComponents, RegisterCameraComponents).
void RegisterDogComponents(engine::ComponentRegistry& registry);

}  // namespace game
