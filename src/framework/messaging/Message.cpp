#include "framework/messaging/Message.h"

#include <vector>

namespace framework {
namespace detail {
namespace {

std::vector<MessageRegistry::ClearFunction>& Registered() {
    static auto* functions = new std::vector<MessageRegistry::ClearFunction>();
    return *functions;
}

}  // namespace

void MessageRegistry::Register(ClearFunction clear) {
    Registered().push_back(clear);
}

void MessageRegistry::ClearAll() {
    // Copied: the second phase touches the reset message's state, which is registered here too.
    const std::vector<ClearFunction> functions = Registered();
    for (ClearFunction clear : functions) {
        clear(0);
    }
    for (ClearFunction clear : functions) {
        clear(1);
    }
}

}  // namespace detail

void Message::ResetAllForTests() {
    detail::MessageRegistry::ClearAll();
}

}  // namespace framework
