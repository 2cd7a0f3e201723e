#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/EngineService.h"
#include "platform/web/WebRequest.h"
#include "platform/web/WebTransport.h"

namespace engine {

class Engine;

// Asynchronous GET requests for text and bytes. The engine polls the client at the start of
// every frame; a finished request is done from then on and its callback runs once, inside that
// poll. Nothing blocks the frame.
class WebClient final : public EngineService {
  public:
    WebClient();  // over the network
    explicit WebClient(std::unique_ptr<WebTransport> transport);
    ~WebClient() override;

    // Starts a GET. The handle can be polled (isDone, ok, text, ...) and `onDone` runs once when
    // it finishes. Only http and https addresses are fetched; others finish with an error.
    WebRequestPtr Get(std::string url, WebCallback onDone = {}, WebRequestOptions options = {});

    void OnFrameStart(Engine&) override { Poll(); }
    void Poll();
    std::size_t pending() const { return pending_.size(); }

    // Whether the device has a network connection. A cheap local answer: an interface other than
    // loopback is up with an address. Tests and the headless runner set the answer.
    bool IsNetworkReachable() const;
    void SetNetworkReachable(std::optional<bool> answer) { reachable_ = answer; }

    // Replaces how requests travel (a test's canned answers, say); pending requests stay with
    // the old transport and finish as cancelled.
    void SetTransport(std::unique_ptr<WebTransport> transport);

  private:
    struct Pending {
        WebRequestPtr request;
        WebCallback onDone;
    };
    std::unique_ptr<WebTransport> transport_;
    std::vector<Pending> pending_;
    std::optional<bool> reachable_;
};

// The operating system's answer behind IsNetworkReachable.
bool HasNetworkInterface();

}  // namespace engine
