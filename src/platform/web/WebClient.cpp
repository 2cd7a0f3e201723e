/*
 * Pairs each request with its callback in `pending_` and leaves the transfer to a replaceable
 * transport. Get adds the pair and starts it; Poll moves the transport on, collects the requests
 * now done and runs their callbacks on the polling thread. The reachability answer is separate and
 * comes from a set value or from the system's interfaces.
 */
#include "platform/web/WebClient.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/Log.h"
#include "platform/web/CurlTransport.h"

namespace engine {

WebClient::WebClient() : transport_(std::make_unique<CurlTransport>()) {}

WebClient::WebClient(std::unique_ptr<WebTransport> transport) : transport_(std::move(transport)) {}

WebClient::~WebClient() {
    // The transport finishes what is still running as cancelled; no callback runs any more.
    transport_.reset();
}

WebRequestPtr WebClient::Get(std::string url, WebCallback onDone, WebRequestOptions options) {
    auto request = std::make_shared<WebRequest>(std::move(url), options);
    pending_.push_back({request, std::move(onDone)});
    transport_->Start(request);
    return request;
}

void WebClient::Poll() {
    // With nothing pending the transport is not polled at all.
    if (pending_.empty())
        return;
    transport_->Poll();
    // Callbacks may start new requests, so the finished ones are taken out first.
    std::vector<Pending> finished;
    // Erasing in place keeps the order, so callbacks of one poll run in the order of their Get
    // calls.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->request->isDone()) {
            finished.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& done : finished) {
        if (!done.request->ok())
            Log::Warning("Web request '" + done.request->url() +
                         "' failed: " + done.request->error());
        if (done.onDone)
            done.onDone(*done.request);
    }
}

void WebClient::SetTransport(std::unique_ptr<WebTransport> transport) {
    if (!transport)
        return;
    auto old = std::move(transport_);
    transport_ = std::move(transport);
    // Done while the old transport still exists: the first Finish wins, so whatever the old one
    // reports as it is destroyed is ignored.
    for (auto& p : pending_)
        p.request->Finish(WebResult{0, {}, "cancelled", p.request->url()});
    old.reset();
    pending_.clear();
}

bool WebClient::IsNetworkReachable() const {
    return reachable_ ? *reachable_ : HasNetworkInterface();
}

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // An entry may have no address at all, so that is tested before the family is read. An
        // interface that is up but has only a link-level address does not count.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) ||
            !(i->ifa_flags & IFF_RUNNING))
            continue;
        found = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace engine
