/*
 * Polls the particle system on its own object at every update and destroys that object once the
 * effect is over.
 */
#include "items/ParticleInstanceAutoDestroy.h"

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/ParticleSystem.h"

namespace game {

bool ParticleInstanceAutoDestroy::Finished() const {
    const engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>();
    // An object without a particle system counts as finished and goes at its first update.
    if (!system)
        return true;
    if (strokeMode)
        return !system->isPlaying() && system->particleCount() == 0;
    return !system->IsAlive();
}

void ParticleInstanceAutoDestroy::Update() {
    if (Finished())
        world().Destroy(object());
}

}  // namespace game
