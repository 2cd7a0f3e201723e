/*
 * Plays the part of a network with a table keyed by the exact address string. Start only records
 * the request; Poll looks up the answer, so one added between the two calls still counts, and a
 * later answer for the same address replaces the earlier one.
 */
#include "platform/web/CannedWebTransport.h"

namespace engine {

void CannedWebTransport::Answer(std::string url, std::string body, long status) {
    WebResult result;
    result.status = status;
    result.body = std::move(body);
    if (status < 200 || status >= 300)
        result.error = "HTTP status " + std::to_string(status);
    // Copied here because the next statement moves `url` into the key.
    result.finalUrl = url;
    answers_[std::move(url)] = std::move(result);
}

void CannedWebTransport::Fail(std::string url, std::string error) {
    WebResult result;
    result.error = std::move(error);
    result.finalUrl = url;
    answers_[std::move(url)] = std::move(result);
}

void CannedWebTransport::Start(const WebRequestPtr& request) {
    requested_.push_back(request->url());
    started_.push_back(request);
}

void CannedWebTransport::Poll() {
    // Takes the waiting requests out as a batch, so each is finished by one poll only.
    auto started = std::move(started_);
    started_.clear();
    for (auto& request : started) {
        WebResult result;
        if (auto it = answers_.find(request->url()); it != answers_.end())
            result = it->second;
        else if (!IsWebAddress(request->url()))
            result.error = "'" + request->url() + "' refused: only http and https addresses " +
                           "can be fetched";
        else
            result.error = "no answer for '" + request->url() + "'";
        // The limit holds for canned answers too: a body of exactly `maxBodyBytes` passes, one
        // byte more is dropped, and the status is kept.
        if (result.body.size() > request->options().maxBodyBytes) {
            result.body.clear();
            result.error = "response body larger than " +
                           std::to_string(request->options().maxBodyBytes) + " bytes";
        }
        request->Finish(std::move(result));
    }
}

}  // namespace engine
