/*
 * Answers HTTP requests from a fixed table on one background thread. The constructor opens the
 * socket and starts the thread, which polls the listener, the clients and a wake pipe, gathers a
 * request up to its blank line, records the path, replies and closes. The destructor wakes the
 * thread through the pipe and joins it. The table is not changed once the thread runs, so it is
 * read without a lock; the recorded paths are shared with the test and need one.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace web_test {

namespace {
// send may take just part of the data, so the rest is offered again. MSG_NOSIGNAL turns a closed
// connection into an error return; without it SIGPIPE could end the test process.
void SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;  // the client has gone (it refused the body, say)
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}
}  // namespace

LoopbackServer::LoopbackServer(std::map<std::string, Reply> routes) : routes_(std::move(routes)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below reads back which.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe(wake_) != 0)
        throw std::runtime_error("cannot start the loopback server");
    port_ = ntohs(address.sin_port);
    // Started last, since Serve uses both the listening socket and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    const char stop = 's';
    // Serve polls without a timeout, so without this byte the join could wait forever. The
    // descriptors are closed after the join because the thread still uses them until then.
    [[maybe_unused]] auto written = ::write(wake_[1], &stop, 1);
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> LoopbackServer::requestedPaths() const {
    std::lock_guard guard(lock_);
    return paths_;
}

void LoopbackServer::Serve() {
    struct Client {
        int fd;
        std::string request;
        bool answered = false;
    };
    std::vector<Client> clients;
    while (true) {
        // Rebuilt every round: slots 0 and 1 are fixed and clients follow in order, so fds[i]
        // belongs to clients[i - 2].
        std::vector<pollfd> fds = {{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const auto& c : clients)
            fds.push_back({c.fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents)
            break;
        if (fds[1].revents & POLLIN) {
            // A new client has no slot in this round's fds; it sits past the loop's end and is
            // read in the next round.
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd >= 0)
                clients.push_back({fd, {}});
        }
        for (std::size_t i = 2; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            Client& c = clients[i - 2];
            char buffer[4096];
            const ssize_t got = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                ::close(c.fd);
                // Only marked here: erasing inside the loop would shift the clients against their
                // poll slots.
                c.fd = -1;
                continue;
            }
            c.request.append(buffer, static_cast<std::size_t>(got));
            // A header can arrive in pieces, so bytes gather until the blank line. The flag keeps
            // later bytes on a silent connection from recording the path twice.
            if (c.answered || c.request.find("\r\n\r\n") == std::string::npos)
                continue;
            c.answered = true;
            // "GET /path HTTP/1.1"
            const std::size_t start = c.request.find(' ') + 1;
            // For "GET /text HTTP/1.1" start is 4 and the next space is at 9, so five characters,
            // "/text", are taken.
            const std::string path = c.request.substr(start, c.request.find(' ', start) - start);
            {
                // Recorded before the reply goes out, so a client that has its answer finds its
                // path in the list.
                std::lock_guard guard(lock_);
                paths_.push_back(path);
            }
            auto route = routes_.find(path);
            if (route != routes_.end() && route->second.neverAnswer)
                continue;
            Answer(c.fd, path);
            ::close(c.fd);
            c.fd = -1;
        }
        std::erase_if(clients, [](const Client& c) { return c.fd < 0; });
    }
    for (const auto& c : clients)
        ::close(c.fd);
}

void LoopbackServer::Answer(int fd, const std::string& path) {
    auto route = routes_.find(path);
    const Reply reply = route != routes_.end() ? route->second : Send(404, "no such page");
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                       "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (reply.chunked) {
        head += "Transfer-Encoding: chunked\r\n\r\n";
        SendAll(fd, head);
        constexpr std::size_t kChunk = 16 * 1024;
        // A body of 65536 bytes goes out as four chunks, each announced as hex "4000". The
        // zero-size chunk after the loop ends the body, and is the whole body when it is empty.
        for (std::size_t at = 0; at < reply.body.size(); at += kChunk) {
            const std::string_view part = std::string_view(reply.body).substr(at, kChunk);
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", part.size());
            SendAll(fd, std::string(size) + std::string(part) + "\r\n");
        }
        SendAll(fd, "0\r\n\r\n");
        return;
    }
    head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
    SendAll(fd, head + reply.body);
}

}  // namespace web_test
