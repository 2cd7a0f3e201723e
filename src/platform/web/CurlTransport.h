#pragma once

#include <memory>

#include "platform/web/WebTransport.h"

namespace engine {

// HTTP and HTTPS through libcurl's multi interface on a worker thread of its own: the worker only
// moves bytes (connections, TLS, decoding, the body limit), and Poll hands the finished results
// to the requests on the caller's thread, so a frame never waits for the network. The
// certificate store is built once and reused for every connection. Redirects are followed here,
// not by libcurl, so that each target is checked: only http and https are followed; anything
// else ends the request with an error.
class CurlTransport final : public WebTransport {
  public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(const WebRequestPtr& request) override;
    void Poll() override;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
