#pragma once

#include "platform/web/WebRequest.h"

namespace engine {

// Carries requests to the network. Requests are finished only inside Poll, on the caller's thread,
// never inside Start.
class WebTransport {
  public:
    virtual ~WebTransport() = default;
    virtual void Start(const WebRequestPtr& request) = 0;
    // Moves the transfers on without waiting and finishes those that ended.
    virtual void Poll() = 0;
};

}  // namespace engine
