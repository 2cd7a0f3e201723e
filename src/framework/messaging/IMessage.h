#pragma once

// What the message bus carries and who receives it.

namespace framework {

// Marker base of every message type. Message types are small value types.
struct IMessage {};

// A receiver of messages of type T. The message is passed by const reference: the receiver sees
// the sender's value and cannot change it.
template <class T>
class IMessageReceiver {
  public:
    virtual ~IMessageReceiver() = default;
    virtual void OnReceiveMessage(const T& message) = 0;
};

// Sent by the scene loader right after LoadingSceneMessage: every message type's ordinary list is
// emptied; permanent lists stay. Declared here because the bus itself reacts to it.
struct ResetMessageSystemMessage : IMessage {};

}  // namespace framework
