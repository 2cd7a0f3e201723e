/*
 * Runs each request as a Transfer on one shared libcurl multi handle. Start gives the transfer an
 * easy handle and a deadline; Poll lets libcurl move the data, reads its completion messages and
 * hands them to Complete, which finishes the request or launches the next redirect hop on the same
 * easy handle. Requests that cannot start wait in `refused`, so they too are finished by a later
 * Poll and not inside Start. The state has no lock, so calls must not overlap between threads.
 */
#include "platform/web/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

#include "platform/Log.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// One request on its way, kept across redirects. libcurl holds raw pointers to this object and to
// its `errorText`, so it must keep its address while the easy handle is in use; the list therefore
// stores unique pointers, which can move without moving the transfer.
struct Transfer {
    WebRequestPtr request;
    CURL* easy = nullptr;
    std::string url;
    std::string body;
    // Tells our own refusal of a long body from other write errors, which libcurl reports with the
    // same code.
    bool tooLarge = false;
    int redirects = 0;
    // Set once in Start and never extended, so all hops share one time budget.
    Clock::time_point deadline;
    char errorText[CURL_ERROR_SIZE] = {};
};

// libcurl calls this for each piece of the body. The size is checked before appending, so `body`
// never grows past `maxBodyBytes`; a body of exactly that size passes.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->request->options().maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Picks the text for a failed transfer: our own wording for the time and size limits, otherwise
// libcurl's detailed message, or its general one for the code when the buffer is empty. The
// timeout text names the whole budget, not what the last hop had left.
std::string ErrorText(const Transfer& t, CURLcode code) {
    const auto& options = t.request->options();
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return "timed out after " + std::to_string(options.timeout.count()) + " ms";
        case CURLE_FILESIZE_EXCEEDED:
            return "response body larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        case CURLE_WRITE_ERROR:
            if (t.tooLarge)
                return "response body larger than " + std::to_string(options.maxBodyBytes) +
                       " bytes";
            break;
        default:
            break;
    }
    return t.errorText[0] != '\0' ? std::string(t.errorText) : curl_easy_strerror(code);
}

}  // namespace

struct CurlTransport::State {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::vector<std::pair<WebRequestPtr, std::string>> refused;  // finished at the next Poll

    // Sends the transfer's current address with what is left of its time.
    bool Launch(Transfer& t) {
        // With a timeout of 30000 ms and 12000 ms spent on earlier hops, this hop gets 18000 ms.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(t.deadline - Clock::now());
        // Must be caught here: libcurl takes a timeout of 0 as no timeout at all.
        if (left.count() <= 0)
            return false;
        const auto& options = t.request->options();
        // Clears the options of the previous hop but keeps live connections for reuse; every
        // option therefore has to be set again below.
        curl_easy_reset(t.easy);
        curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Leaves a redirect as a finished answer, so that Complete can check its target and count
        // it.
        curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        // Stops a transfer early when the server announces too large a size; Receive catches
        // bodies whose length is not known ahead.
        curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(options.maxBodyBytes));
        curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
        // Loopback addresses never go through a proxy from the environment.
        curl_easy_setopt(t.easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        curl_easy_setopt(t.easy, CURLOPT_USERAGENT, "Pupteria");
        curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
        // Drops what the previous hop left, so a redirect's own body and error text do not end up
        // in the final result.
        t.errorText[0] = '\0';
        t.body.clear();
        t.tooLarge = false;
        return curl_multi_add_handle(multi, t.easy) == CURLM_OK;
    }

    // Hands the result over, moving the body out of the transfer. `finalUrl` is the last address
    // launched, so for a refused redirect it is the address that sent the redirect, not the
    // target.
    void Finish(Transfer& t, long status, std::string error) {
        WebResult result;
        result.status = status;
        result.body = std::move(t.body);
        result.error = std::move(error);
        result.finalUrl = t.url;
        t.request->Finish(std::move(result));
    }

    // Decides what a finished transfer means: an answer, an error, or the next hop of a redirect.
    // True when the transfer is over.
    bool Complete(Transfer& t, CURLcode code) {
        // The easy handle has to leave the multi handle before Launch can add it again or the
        // caller can clean it up.
        curl_multi_remove_handle(multi, t.easy);
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK) {
            Finish(t, status, ErrorText(t, code));
            return true;
        }
        // libcurl gives the target as an absolute address. The string belongs to the easy handle,
        // so it is copied into `target` before Launch resets that handle.
        char* location = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
        if (status >= 300 && status < 400 && location) {
            const std::string target = location;
            if (!IsWebAddress(target)) {
                Finish(t, status,
                       "redirect to '" + target + "' refused: only http and https are followed");
                return true;
            }
            // With a limit of 5 the fifth redirect is still followed; the sixth makes the count 6
            // and ends the request.
            if (++t.redirects > t.request->options().maxRedirects) {
                Finish(t, status,
                       "more than " + std::to_string(t.request->options().maxRedirects) +
                           " redirects");
                return true;
            }
            t.url = target;
            if (Launch(t))
                return false;
            Finish(
                t, status,
                "timed out after " + std::to_string(t.request->options().timeout.count()) + " ms");
            return true;
        }
        // A 3xx answer without a redirect target, such as 304, also ends here as an error.
        if (status < 200 || status >= 300) {
            Finish(t, status, "HTTP status " + std::to_string(status));
            return true;
        }
        Finish(t, status, {});
        return true;
    }
};

// The global setup comes before any other libcurl call and is paired with the cleanup at the end
// of the destructor.
CurlTransport::CurlTransport() : state_(std::make_unique<State>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    state_->multi = curl_multi_init();
    if (!state_->multi)
        Log::Error("Web requests are not available: the transfer library did not start");
}

// Finishes everything still held, so that no request stays undone. libcurl needs this order: easy
// handles leave the multi handle and are cleaned up, then the multi handle goes, then the global
// state. Without a multi handle `transfers` is empty, as Start never adds to it.
CurlTransport::~CurlTransport() {
    for (auto& t : state_->transfers) {
        curl_multi_remove_handle(state_->multi, t->easy);
        curl_easy_cleanup(t->easy);
        state_->Finish(*t, 0, "cancelled");
    }
    for (auto& [request, error] : state_->refused)
        request->Finish(WebResult{0, {}, error, request->url()});
    if (state_->multi)
        curl_multi_cleanup(state_->multi);
    curl_global_cleanup();
}

void CurlTransport::Start(const WebRequestPtr& request) {
    if (!IsWebAddress(request->url())) {
        state_->refused.emplace_back(request, "'" + request->url() +
                                                  "' refused: only http and https addresses "
                                                  "can be fetched");
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->url = request->url();
    t->deadline = Clock::now() + request->options().timeout;
    // Without a multi handle `easy` stays null, so the check below refuses the request before
    // Launch could use it.
    t->easy = state_->multi ? curl_easy_init() : nullptr;
    if (!t->easy || !state_->Launch(*t)) {
        if (t->easy)
            curl_easy_cleanup(t->easy);
        state_->refused.emplace_back(request, "the request could not be started");
        return;
    }
    state_->transfers.push_back(std::move(t));
}

void CurlTransport::Poll() {
    // Refused requests come first, so they finish even when there is no multi handle or no running
    // transfer.
    auto refused = std::move(state_->refused);
    state_->refused.clear();
    for (auto& [request, error] : refused)
        request->Finish(WebResult{0, {}, error, request->url()});
    if (!state_->multi || state_->transfers.empty())
        return;
    int running = 0;
    curl_multi_perform(state_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state_->multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        auto it = std::find_if(state_->transfers.begin(), state_->transfers.end(),
                               [&](const auto& t) { return t->easy == message->easy_handle; });
        if (it == state_->transfers.end())
            continue;
        // Read before Complete, which removes the easy handle from the multi handle and so makes
        // the message invalid.
        const CURLcode code = message->data.result;
        if (state_->Complete(**it, code)) {
            curl_easy_cleanup((*it)->easy);
            // Erasing invalidates `it`, which is harmless because each message looks up its
            // transfer afresh.
            state_->transfers.erase(it);
        } else {
            // The next hop starts at once rather than a frame later.
            curl_multi_perform(state_->multi, &running);
        }
    }
}

}  // namespace engine
