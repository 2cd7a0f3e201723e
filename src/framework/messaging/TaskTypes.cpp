/*
 * Registers the concrete task components with the engine's component registry, one call per class.
 * It creates and runs no task, and its only effect is on the registry passed in.
 */
#include "framework/messaging/TaskTypes.h"

#include "framework/messaging/AnimationTasks.h"
#include "framework/messaging/EffectTasks.h"
#include "framework/messaging/FreeLookTasks.h"
#include "framework/messaging/ParallelTask.h"
#include "framework/messaging/RandomTask.h"
#include "framework/messaging/RepeatWhileTask.h"
#include "framework/messaging/ScreenTasks.h"
#include "framework/messaging/SequenceTask.h"
#include "framework/messaging/Sequencer.h"
#include "framework/messaging/ShakeAndRumbleTasks.h"
#include "framework/messaging/SoundTasks.h"
#include "framework/messaging/ToggleObjectTask.h"
#include "framework/messaging/TransitionTasks.h"
#include "framework/messaging/WaitTasks.h"
#include "framework/messaging/WeightedRandomTask.h"
#include "platform/ComponentRegistry.h"

namespace framework {

// A new task class needs its header included above and a Register call of its own here, since each
// call names one exact type.
void RegisterTaskComponents(engine::ComponentRegistry& registry) {
    registry.Register<SequenceTask>();
    registry.Register<ParallelTask>();
    registry.Register<RandomTask>();
    registry.Register<WeightedRandomTask>();
    registry.Register<RepeatWhileTask>();
    // Sequencer derives from SequenceTask but still has its own entry, as the base's registration
    // names only the base.
    registry.Register<Sequencer>();
    registry.Register<WaitForTimeTask>();
    registry.Register<WaitForInputTask>();
    registry.Register<ToggleObjectTask>();
    registry.Register<PlayAnimationTask>();
    registry.Register<PlayActorAnimationTask>();
    registry.Register<StopAnimationTask>();
    registry.Register<WaitForAnimationTask>();
    registry.Register<PlaySoundTask>();
    registry.Register<PlayActorSoundTask>();
    registry.Register<StopSoundTask>();
    // StopSoundTask and StopActorSound are not interchangeable: each refers to its own kind of
    // play task, and those two classes are related only through AbstractTask.
    registry.Register<StopActorSound>();
    registry.Register<PlayActorEffectTask>();
    registry.Register<StopEffectTask>();
    registry.Register<PlayActorCameraShakeTask>();
    registry.Register<PlayActorRumbleTask>();
    registry.Register<PauseFreeLookTask>();
    registry.Register<UnpauseFreeLookTask>();
    registry.Register<ShowUIScreenTask>();
    registry.Register<PopUIScreenTask>();
    registry.Register<LoadSceneTask>();
    registry.Register<PlayTransitionTask>();
    registry.Register<StopTransitionTask>();
}

}  // namespace framework
