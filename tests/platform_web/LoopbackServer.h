#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace web_test {

// A tiny HTTP/1.1 server on 127.0.0.1 at a free port, for the length of a test. Each path has a
// canned reply; unknown paths get 404. One thread serves every connection.
class LoopbackServer {
  public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    struct Reply {
        int status = 200;
        std::string body;
        Headers headers;
        bool chunked = false;      // send the body without a length, in chunks
        bool neverAnswer = false;  // read the request and stay silent
    };
    static Reply Send(int status, std::string body, Headers headers = {}) {
        return {status, std::move(body), std::move(headers), false, false};
    }
    static Reply Chunked(std::string body) { return {200, std::move(body), {}, true, false}; }
    static Reply Silent() { return {200, {}, {}, false, true}; }

    explicit LoopbackServer(std::map<std::string, Reply> routes);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string Url(std::string_view path) const;
    // Paths requested so far (safe to read once the request has finished).
    std::vector<std::string> requestedPaths() const;

  private:
    void Serve();
    void Answer(int fd, const std::string& path);

    std::map<std::string, Reply> routes_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex lock_;
    std::vector<std::string> paths_;
};

}  // namespace web_test
