/*
 * Finds the dog on demand and makes the shadow follow it. The position comes from the back bone
 * but the rotation from the dog object, so a bending back moves the shadow without tilting it.
 * Until both handles are set, LateUpdate leaves the shadow where it is and searches again next
 * frame.
 */
#include "dog/ShadowMover.h"

#include "dog/Dog.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "platform/render/Projector.h"

namespace game {

namespace {

constexpr int kShadowLayerBit = 0x400;  // layer 10

}  // namespace

void ShadowMover::Start() {
    // The bit is flipped, not set: a mask of 0 becomes 0x400, and a second flip gives 0 again.
    if (engine::SceneObject* projector = world().Find("projector"))
        if (auto* p = projector->GetComponent<engine::Projector>())
            p->ignoreLayers ^= kShadowLayerBit;
}

void ShadowMover::LateUpdate() {
    if (!transformDog || !transformDogBack) {
        Dog* dog = engine::SingleInstance<Dog>::Find();
        if (!dog)
            dog = world().FindObjectOfType<Dog>();
        if (!dog)
            return;
        transformDog = dog->object().handle();
        if (engine::SceneObject* back = dog->GetBone(DogBone::back))
            transformDogBack = back->handle();
        if (!transformDogBack)
            return;
    }
    transform().SetPosition(transformDogBack->transform().position());
    transform().SetRotation(transformDog->transform().rotation());
}

}  // namespace game
