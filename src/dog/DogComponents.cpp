#include "dog/DogComponents.h"

#include "camera/CameraControl.h"
#include "camera/CameraTarget.h"
#include "camera/ClickBehaviorZoomTo.h"
#include "camera/ClickRayCast.h"
#include "camera/FixedCamera.h"
#include "dog/AnimationQueue.h"
#include "dog/Dog.h"
#include "dog/DogSkinDisplay.h"
#include "dog/DogSkinManager.h"
#include "dog/DogSkinner.h"
#include "dog/ShadowMover.h"
#include "items/Items.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterDogComponents(engine::ComponentRegistry& registry) {
    registry.Register<Dog>();
    registry.Register<AnimationQueue>();
    registry.Register<ShadowMover>();
    registry.Register<DogSkinManager>();
    registry.Register<DogSkinner>();
    registry.Register<DogSkinDisplay>();
    registry.Register<Items>();
    registry.Register<ItemCatalog>();
    registry.Register<CameraControl>();
    registry.Register<CameraTarget>();
    registry.Register<ClickRayCast>();
    registry.Register<ClickBehaviorZoomTo>();
    registry.Register<FixedCamera>();
}

}  // namespace game
