#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct WebRequestOptions {
    // For the whole request, redirects included.
    std::chrono::milliseconds timeout{30000};
    // A longer body ends the request with an error instead of filling memory.
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
    int maxRedirects = 5;
};

// What a finished request ended with.
struct WebResult {
    long status = 0;       // the HTTP status of the last answer; 0 when none came
    std::string body;      // the last answer's body (also for error statuses)
    std::string error;     // empty on success
    std::string finalUrl;  // the address that answered, after redirects
};

// One GET, shared between the web client and whoever waits for it. Done exactly once: either
// with an answer in the 2xx range (ok) or with an error text.
class WebRequest {
  public:
    WebRequest(std::string url, WebRequestOptions options)
        : url_(std::move(url)), options_(options) {}

    const std::string& url() const { return url_; }
    const WebRequestOptions& options() const { return options_; }
    bool isDone() const { return done_; }
    bool ok() const { return done_ && result_.error.empty(); }
    const std::string& error() const { return result_.error; }
    long statusCode() const { return result_.status; }
    const std::string& text() const { return result_.body; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(result_.body.data()), result_.body.size()};
    }
    const std::string& finalUrl() const { return result_.finalUrl; }

    // Called by the transport that ran the request; later calls are ignored.
    void Finish(WebResult result);

  private:
    std::string url_;
    WebRequestOptions options_;
    WebResult result_;
    bool done_ = false;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;
using WebCallback = std::function<void(const WebRequest&)>;

// True for an address with an http or https scheme (any letter case) and a host.
bool IsWebAddress(std::string_view url);
// The scheme in lower case ("file" for "FILE:///x"); empty when there is none.
std::string UrlScheme(std::string_view url);

}  // namespace engine
