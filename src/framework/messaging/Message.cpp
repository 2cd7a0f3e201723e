#include "framework/messaging/Message.h"

#include "framework/EngineState.h"

namespace framework {

// Creates the bus if needed, whereas existingBus only looks it up.
MessageBus* Message::bus() {
    return CurrentState<MessageBus>();
}

MessageBus* Message::existingBus() {
    return FindCurrentState<MessageBus>();
}

}  // namespace framework
