/*
 * Keeps a listener registered with the AudioSystem while it is enabled; on disable, removal is
 * skipped when the engine or the system is absent.
 */
#include "platform/audio/AudioListener.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    if (Engine* engine = Engine::TryCurrent())
        engine->Service<AudioSystem>().AddListener(*this);
}

void AudioListener::OnDisable() {
    if (Engine* engine = Engine::TryCurrent())
        if (auto* system = engine->FindService<AudioSystem>())
            system->RemoveListener(*this);
}

}  // namespace engine
