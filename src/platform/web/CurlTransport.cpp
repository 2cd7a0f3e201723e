/*
 * Fetches web addresses with libcurl on one worker thread, while requests are started and finished
 * on the frame thread. Start queues a Transfer and wakes the worker, which launches it, drives it
 * through the multi handle and queues an Outcome; Poll matches the outcome to its request by id
 * and finishes it. The two queues and the stop flag are shared under one mutex. Redirects are
 * followed hop by hop in Complete, so each new address is checked and counted, and all hops share
 * one deadline.
 */
#include "platform/web/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// One transfer as the worker sees it: copies of what it needs from the request, never the
// request itself (that stays with the frame thread).
struct Transfer {
    // Key into `waiting`, through which the frame thread finds the request again.
    std::uint64_t id = 0;
    WebRequestOptions options;
    CURL* easy = nullptr;
    std::string url;
    std::string body;
    bool tooLarge = false;
    int redirects = 0;
    // Set once in Start, so time spent in the queue and on earlier redirects counts against it.
    Clock::time_point deadline;
    char errorText[CURL_ERROR_SIZE] = {};
};

// libcurl calls this for each piece of the body, on the worker thread. The limit itself is
// allowed: with a maximum of 100 bytes and 90 received, 10 more are taken and 11 end the transfer.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->options.maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

std::string TooLarge(const WebRequestOptions& options) {
    return "response body larger than " + std::to_string(options.maxBodyBytes) + " bytes";
}

// Names the whole time allowed, not the remainder given to the last hop.
std::string TimedOut(const WebRequestOptions& options) {
    return "timed out after " + std::to_string(options.timeout.count()) + " ms";
}

std::string ErrorText(const Transfer& t, CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return TimedOut(t.options);
        case CURLE_FILESIZE_EXCEEDED:
            return TooLarge(t.options);
        // A write error means the size limit only when Receive set the flag; otherwise libcurl's
        // own text is used.
        case CURLE_WRITE_ERROR:
            if (t.tooLarge)
                return TooLarge(t.options);
            break;
        default:
            break;
    }
    return t.errorText[0] != '\0' ? std::string(t.errorText) : curl_easy_strerror(code);
}

// Carries the id instead of the request, so the worker never touches a WebRequestPtr.
struct Outcome {
    std::uint64_t id = 0;
    WebResult result;
};

}  // namespace

// The frame thread hands transfers over in `incoming` and takes results from `outcomes`; the
// worker owns the multi handle and every transfer in `running`.
struct CurlTransport::State {
    // Created and cleaned up on the frame thread, used by the worker in between. While the worker
    // runs, the frame thread may only call curl_multi_wakeup on it.
    CURLM* multi = nullptr;
    std::thread worker;

    std::mutex lock;
    std::vector<std::unique_ptr<Transfer>> incoming;  // guarded by lock
    std::vector<Outcome> outcomes;                    // guarded by lock
    bool stopping = false;                            // guarded by lock

    // Worker thread only.
    std::vector<std::unique_ptr<Transfer>> running;

    // Frame thread only.
    std::map<std::uint64_t, WebRequestPtr> waiting;
    std::vector<std::pair<WebRequestPtr, std::string>> refused;  // finished at the next Poll
    std::uint64_t nextId = 1;

    // Sends the transfer's current address with what is left of its time.
    bool Launch(Transfer& t) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(t.deadline - Clock::now());
        // libcurl reads a timeout of 0 as no timeout, so an expired transfer must stop here. With
        // 5000 ms allowed and 3000 ms used by the first hop, the second gets 2000 ms.
        if (left.count() <= 0)
            return false;
        // Drops the previous hop's options, so everything must be set again below. The handle must
        // not be in the multi handle at this point.
        curl_easy_reset(t.easy);
        curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Complete follows redirects itself, which lets it check each target.
        curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps libcurl from using signals for timeouts, which would be unsuitable in a process
        // with several threads.
        curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // The certificate store is built once and kept by the multi handle for every later
        // connection.
        curl_easy_setopt(t.easy, CURLOPT_CA_CACHE_TIMEOUT, -1L);
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        // Refuses a body whose announced length is over the limit; Receive counts the bytes that
        // arrive, which covers answers that announce no length.
        curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(t.options.maxBodyBytes));
        curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
        // Loopback addresses never go through a proxy from the environment.
        curl_easy_setopt(t.easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        curl_easy_setopt(t.easy, CURLOPT_USERAGENT, "Pupteria");
        curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Receive);
        // libcurl keeps this pointer and the one to errorText, so the Transfer must not move.
        // Holding it by unique_ptr keeps its address fixed when the vectors grow.
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
        t.errorText[0] = '\0';
        // Otherwise the body of a redirect answer would be joined to that of the next hop.
        t.body.clear();
        t.tooLarge = false;
        return curl_multi_add_handle(multi, t.easy) == CURLM_OK;
    }

    // Moves the body out, so it is called once per transfer, as its last step. It takes the lock
    // itself and must not be called with the lock held.
    void Report(Transfer& t, long status, std::string error) {
        Outcome outcome;
        outcome.id = t.id;
        outcome.result.status = status;
        outcome.result.body = std::move(t.body);
        outcome.result.error = std::move(error);
        outcome.result.finalUrl = t.url;
        const std::lock_guard guard(lock);
        outcomes.push_back(std::move(outcome));
    }

    // Decides what a finished transfer means: an answer, an error, or the next hop of a redirect.
    // True when the transfer is over.
    bool Complete(Transfer& t, CURLcode code) {
        // The handle has to leave the multi handle before it can be launched again or cleaned up.
        curl_multi_remove_handle(multi, t.easy);
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK) {
            Report(t, status, ErrorText(t, code));
            return true;
        }
        char* location = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
        // A 3xx answer without a redirect address, such as 304, falls through and is reported as
        // an HTTP status error.
        if (status >= 300 && status < 400 && location) {
            // The string belongs to the easy handle, so it is copied before Launch resets that
            // handle.
            const std::string target = location;
            if (!IsWebAddress(target)) {
                Report(t, status,
                       "redirect to '" + target + "' refused: only http and https are followed");
                return true;
            }
            // With a maximum of 5, the fifth redirect is followed and the sixth ends the transfer;
            // with 0 the first one does.
            if (++t.redirects > t.options.maxRedirects) {
                Report(t, status,
                       "more than " + std::to_string(t.options.maxRedirects) + " redirects");
                return true;
            }
            t.url = target;
            if (Launch(t))
                return false;
            Report(t, status, TimedOut(t.options));
            return true;
        }
        // The body is still delivered with the error, so a caller can read an error page.
        if (status < 200 || status >= 300) {
            Report(t, status, "HTTP status " + std::to_string(status));
            return true;
        }
        Report(t, status, {});
        return true;
    }

    // Takes over what the frame thread started; false when the transport is going away.
    bool TakeIncoming() {
        // The queue is emptied by a swap and launched after the lock is released: Report locks the
        // same mutex, which is not recursive, and Start is not held up meanwhile.
        std::vector<std::unique_ptr<Transfer>> fresh;
        {
            const std::lock_guard guard(lock);
            if (stopping)
                return false;
            fresh.swap(incoming);
        }
        for (auto& t : fresh) {
            t->easy = curl_easy_init();
            if (!t->easy || !Launch(*t)) {
                if (t->easy)
                    curl_easy_cleanup(t->easy);
                t->easy = nullptr;
                Report(*t, 0, "the request could not be started");
                continue;
            }
            running.push_back(std::move(t));
        }
        return true;
    }

    void Work() {
        while (TakeIncoming()) {
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE)
                    continue;
                auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) {
                    return t->easy == message->easy_handle;
                });
                if (it == running.end())
                    continue;
                // Copied first, because removing the handle in Complete invalidates `message`.
                const CURLcode code = message->data.result;
                // False means the next hop is under way on the same easy handle, so the transfer
                // stays in `running`.
                if (Complete(**it, code)) {
                    curl_easy_cleanup((*it)->easy);
                    running.erase(it);
                }
            }
            // Sleeps until a socket is ready, a transfer's timer is due or the frame thread
            // wakes it (a new request, or the end).
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Transfers cut off by the stop are not reported; their requests are still in `waiting`,
        // where the destructor finds them.
        for (auto& t : running) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
        running.clear();
    }
};

CurlTransport::CurlTransport() : state_(std::make_unique<State>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    state_->multi = curl_multi_init();
    // With no worker started, Start refuses each request and Poll finishes it with an error.
    if (!state_->multi) {
        Log::Error("Web requests are not available: the transfer library did not start");
        return;
    }
    // The worker uses a plain pointer to the state, which stays valid because the destructor joins
    // the thread first.
    state_->worker = std::thread([state = state_.get()] { state->Work(); });
}

CurlTransport::~CurlTransport() {
    if (state_->worker.joinable()) {
        {
            const std::lock_guard guard(state_->lock);
            state_->stopping = true;
        }
        // Cuts short the worker's sleep, which could otherwise last up to a second. After the join
        // the queues can be read without the lock.
        curl_multi_wakeup(state_->multi);
        state_->worker.join();
    }
    // Answers that arrived are delivered; what is still running ends as cancelled.
    for (Outcome& outcome : state_->outcomes) {
        if (auto it = state_->waiting.find(outcome.id); it != state_->waiting.end())
            it->second->Finish(std::move(outcome.result));
    }
    for (auto& [id, request] : state_->waiting)
        request->Finish(WebResult{0, {}, "cancelled", request->url()});
    for (auto& [request, error] : state_->refused)
        request->Finish(WebResult{0, {}, error, request->url()});
    // Comes after the worker has removed its easy handles, and before the global cleanup, which
    // must be the last libcurl call.
    if (state_->multi)
        curl_multi_cleanup(state_->multi);
    curl_global_cleanup();
}

void CurlTransport::Start(const WebRequestPtr& request) {
    // Refusals wait for the next Poll, so a request is never finished from inside Start.
    if (!IsWebAddress(request->url())) {
        state_->refused.emplace_back(request, "'" + request->url() +
                                                  "' refused: only http and https addresses "
                                                  "can be fetched");
        return;
    }
    if (!state_->worker.joinable()) {
        state_->refused.emplace_back(request, "the request could not be started");
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->id = state_->nextId++;
    t->options = request->options();
    t->url = request->url();
    t->deadline = Clock::now() + request->options().timeout;
    state_->waiting.emplace(t->id, request);
    {
        const std::lock_guard guard(state_->lock);
        state_->incoming.push_back(std::move(t));
    }
    // A wakeup sent before the worker goes to sleep is remembered by libcurl, so the new transfer
    // is not left waiting for the poll to time out.
    curl_multi_wakeup(state_->multi);
}

void CurlTransport::Poll() {
    // Moved out first, so that a Start made while these are being finished adds to the member list
    // and not to the one being walked.
    auto refused = std::move(state_->refused);
    state_->refused.clear();
    for (auto& [request, error] : refused)
        request->Finish(WebResult{0, {}, error, request->url()});
    if (state_->waiting.empty())
        return;
    std::vector<Outcome> arrived;
    {
        const std::lock_guard guard(state_->lock);
        // Requests are finished from the local list, without holding the lock the worker needs.
        arrived.swap(state_->outcomes);
    }
    for (Outcome& outcome : arrived) {
        const auto it = state_->waiting.find(outcome.id);
        if (it == state_->waiting.end())
            continue;
        // The map iterator stays valid even if finishing leads to a new Start, since inserting
        // into a std::map invalidates none.
        it->second->Finish(std::move(outcome.result));
        state_->waiting.erase(it);
    }
}

}  // namespace engine
