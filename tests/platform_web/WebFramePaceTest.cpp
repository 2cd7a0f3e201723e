// The web client moves bytes off the frame thread: frames keep their pace while large bodies
// arrive. The frame times are measured and reported, and asserted only loosely.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/web/WebClient.h"
#include "support/TestSupport.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Serves a 1 GB body on every connection, in chunks of 64 KB with a short pause after each, one
// thread per connection, until the client stops reading.
class GigabyteServer {
  public:
    GigabyteServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 32) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot start the gigabyte server");
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~GigabyteServer() {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        acceptor_.join();
        for (auto& t : connections_)
            t.join();
        ::close(listener_);
    }
    GigabyteServer(const GigabyteServer&) = delete;
    GigabyteServer& operator=(const GigabyteServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/gigabyte"; }

  private:
    void Accept() {
        while (!stop_) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0)
                return;
            connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }
    void Serve(int fd) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // Chunked, so that the client cannot refuse the size up front and has to read.
        const std::string head =
            "HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n";
        bool open = ::send(fd, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        const std::string piece = "10000\r\n" + std::string(64 * 1024, 'x') + "\r\n";
        for (std::size_t sent = 0; open && !stop_ && sent < (std::size_t{1} << 30);
             sent += 64 * 1024) {
            open = ::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(piece.size());
            std::this_thread::sleep_for(50us);
        }
        ::close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor only until it is joined
};

TEST(WebClientFramePace, FramesGoOnWhileGigabyteBodiesArrive) {
    GigabyteServer server;
    testing_support::TestEngine t;
    auto& web = t.engine().Service<engine::WebClient>();
    std::vector<engine::WebRequestPtr> requests;
    for (int i = 0; i < 8; ++i)
        requests.push_back(web.Get(server.Url()));
    const auto allDone = [&] {
        return std::all_of(requests.begin(), requests.end(),
                           [](const auto& r) { return r->isDone(); });
    };

    int frames = 0;
    Clock::duration slowest{};
    const auto giveUp = Clock::now() + 60s;
    while (!allDone() && Clock::now() < giveUp) {
        const auto start = Clock::now();
        t.Frames(1);
        slowest = std::max(slowest, Clock::now() - start);
        ++frames;
        std::this_thread::sleep_for(1ms);  // the rest of a frame's time
    }
    const double slowestMs = std::chrono::duration<double, std::milli>(slowest).count();
    RecordProperty("frames", frames);
    RecordProperty("slowest_frame_us", static_cast<int>(slowestMs * 1000));
    std::printf("%d frames while the bodies arrived; the slowest took %.3f ms\n", frames,
                slowestMs);

    ASSERT_TRUE(allDone());
    for (const auto& r : requests) {
        EXPECT_FALSE(r->ok());
        EXPECT_NE(r->error().find("larger than 16777216 bytes"), std::string::npos) << r->error();
    }
    // The bodies take many frames to arrive (16 MB each at most, with pauses); a frame that
    // waited for them would see them arrive within a few frames.
    EXPECT_GE(frames, 20);
}

}  // namespace
