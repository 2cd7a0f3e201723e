#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/web/WebTransport.h"

namespace engine {

// Answers requests from a table instead of the network, at the next poll, as a real transfer
// would: for tests of code that downloads. An address without an answer fails with status 0.
class CannedWebTransport final : public WebTransport {
  public:
    // A 2xx status is a success; any other status finishes with "HTTP status N".
    void Answer(std::string url, std::string body, long status = 200);
    void Fail(std::string url, std::string error);

    void Start(const WebRequestPtr& request) override;
    void Poll() override;

    // Every address requested, in order.
    const std::vector<std::string>& requested() const { return requested_; }

  private:
    std::map<std::string, WebResult, std::less<>> answers_;
    std::vector<WebRequestPtr> started_;
    std::vector<std::string> requested_;
};

}  // namespace engine
