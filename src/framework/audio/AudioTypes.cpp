/*
 * Lists the concrete audio types for the engine's registries, components in one function and data
 * assets in the other.
 */
#include "framework/audio/AudioTypes.h"

#include "framework/audio/AnimatorEventReceiver.h"
#include "framework/audio/AudioManagerInternal.h"
#include "framework/audio/FootstepBoneNameSound.h"
#include "framework/audio/FootstepSound.h"
#include "framework/audio/SoundConfig.h"
#include "framework/audio/SoundCue.h"
#include "framework/audio/SoundEmitter.h"
#include "framework/audio/SoundInstance.h"
#include "framework/audio/SoundLimit.h"
#include "platform/ComponentRegistry.h"
#include "platform/DataAssets.h"

namespace framework {

void RegisterAudioComponents(engine::ComponentRegistry& registry) {
    registry.Register<AudioManagerInternal>();
    registry.Register<SoundInstance>();
    registry.Register<SoundEmitter>();
    registry.Register<FootstepSound>();
    registry.Register<FootstepBoneNameSound>();
    registry.Register<AnimatorEventReceiver>();
}

// A SoundConfig can refer to a template SoundConfig and to a SoundLimit, so both are registered
// here along with the cue. AbstractSound, the base class that asset references use, is not
// registered itself.
void RegisterAudioAssets(engine::DataAssets& assets) {
    assets.Register<SoundConfig>();
    assets.Register<SoundCue>();
    assets.Register<SoundLimit>();
}

}  // namespace framework
