#pragma once

// Plays sounds from a pool: the facade over the running engine's AudioManagerInternal, which is
// found among the loaded objects or created on a new object "Zzz_SoundManager" on first use (an
// ordinary object: after a scene change a new one is found or made).
//
//   SoundManager::PlayOneShot(cue, position);              // fire and forget
//   SoundHandle loop = SoundManager::Acquire(cue, position);
//   loop.Play();
//   ...
//   loop.Stop(SoundStopMode::AsAuthored);

#include <string_view>

#include "framework/audio/SoundHandle.h"
#include "platform/Math.h"

namespace framework {

class AbstractSound;
class AudioManagerInternal;
class SoundInstance;

class SoundManager {
  public:
    static constexpr std::string_view k_ObjectName = "Zzz_SoundManager";

    // Set up, not started; the empty handle without a cue or a running engine.
    static SoundHandle Acquire(AbstractSound* cue, engine::Vec3 position);
    static void PlayOneShot(AbstractSound* cue, engine::Vec3 position);
    static void PlayOneShot(AbstractSound* cue, engine::Vec3 position, engine::Quat rotation);
    // Gives an instance back to the pool; nothing when there is no pooling component.
    static void Return(SoundInstance& sound);

    // The pooling component, found or created (null without a running engine).
    static AudioManagerInternal* instance(bool create = true);
};

}  // namespace framework
