/*
 * Passes the framework's component classes one by one to the registry supplied by the caller, and
 * keeps no state of its own.
 */
#include "framework/FrameworkComponents.h"

#include "framework/messaging/StateMachine.h"
#include "framework/scenes/ApplicationEntry.h"
#include "framework/scenes/Commandline.h"
#include "framework/scenes/God.h"
#include "framework/scenes/ObjectPool.h"
#include "framework/scenes/TimeManager.h"
#include "framework/storage/SaveManager.h"
#include "platform/ComponentRegistry.h"

namespace framework {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Register<StateMachine>();
    // NullState can be listed because it implements both pure virtual hooks of
    // StateMachine::AbstractState; that base leaves them open, so no object of it can be created.
    registry.Register<NullState>();
    registry.Register<SaveManager>();
    registry.Register<ApplicationEntry>();
    registry.Register<TimeManagerPre>();
    registry.Register<TimeManagerPost>();
    registry.Register<AbstractObjectPool>();
    registry.Register<ObjectPoolLimit>();
    registry.Register<CommandlineWebRequest>();
    registry.Register<DelayedDestroy>();
}

}  // namespace framework
