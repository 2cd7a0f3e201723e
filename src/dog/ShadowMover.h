#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {

// Keeps the dog's shadow under its back: the shadow takes the position of the dog's `back`
// bone and the rotation of the dog object every frame.
class ShadowMover : public engine::Component {
    ENGINE_COMPONENT(ShadowMover)
  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Handle<engine::SceneObject> transformDog;
    engine::Handle<engine::SceneObject> transformDogBack;
};

}  // namespace game
