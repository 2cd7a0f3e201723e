/*
 * Scales the rate by the frame time, so the turning speed does not depend on the frame rate.
 */
#include "app/SampleScene.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace app {

void Spinner::Update() {
    transform().Rotate(degreesPerSecond * engine::Engine::Current().time().deltaTime());
}

}  // namespace app
