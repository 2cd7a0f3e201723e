/*
 * Plays a toy's animation at its start, then uses each update to count down to the effect and,
 * with checkAnimation set, to destroy the object once the animation has stopped.
 */
#include "items/Toy.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"

namespace game {

void Toy::Start() {
    if (animationName.empty())
        return;
    engine::Animation* animation = GetComponent<engine::Animation>();
    if (!animation || !animation->Play(animationName))
        engine::Log::Warning("Toy " + object().name() + ": cannot play " + animationName);
}

void Toy::Update() {
    engine::Engine& e = engine::Engine::Current();
    if (!particleInstantiated) {
        // The field itself is the countdown, so it loses its authored value. A delay of 0 fires at
        // the first update with a positive time step.
        particelDelay -= e.time().deltaTime();
        if (particelDelay < 0 && !particleEffect.empty()) {
            e.loader().Instantiate(particleEffect.path, transform().position(),
                                   transform().rotation());
            particleInstantiated = true;
        }
    }
    if (!checkAnimation || animationName.empty())
        return;
    const engine::Animation* animation = GetComponent<engine::Animation>();
    // A missing Animation also counts as over.
    if (animation && animation->IsPlaying(animationName))
        return;
    engine::SceneObject* parent = object().parent();
    world().Destroy(giftBox && parent ? *parent : object());
}

}  // namespace game
