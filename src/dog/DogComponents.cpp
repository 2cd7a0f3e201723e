/*
 * Makes the dog's component types known to the engine's registry, one call per type; a new
 * component of this folder needs its include and its line here.
 */
#include "dog/DogComponents.h"

#include "dog/AnimationQueue.h"
#include "dog/Dog.h"
#include "dog/DogSkinDisplay.h"
#include "dog/DogSkinManager.h"
#include "dog/DogSkinner.h"
#include "dog/ShadowMover.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterDogComponents(engine::ComponentRegistry& registry) {
    registry.Register<Dog>();
    registry.Register<AnimationQueue>();
    registry.Register<ShadowMover>();
    registry.Register<DogSkinManager>();
    registry.Register<DogSkinner>();
    registry.Register<DogSkinDisplay>();
}

}  // namespace game
