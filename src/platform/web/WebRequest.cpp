/*
 * Keeps the first result a request is given and decides which addresses may be fetched.
 * IsWebAddress builds on UrlScheme, whose lower-case answer makes the comparison independent of
 * letter case.
 */
#include "platform/web/WebRequest.h"

#include <cctype>

namespace engine {

void WebRequest::Finish(WebResult result) {
    if (done_)
        return;
    if (result.finalUrl.empty())
        result.finalUrl = url_;
    result_ = std::move(result);
    done_ = true;
}

std::string UrlScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // Digits and signs may not come first, so "1a:" has no scheme.
        const bool allowed =
            std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!allowed)
            return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

bool IsWebAddress(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    if (scheme != "http" && scheme != "https")
        return false;
    const std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//")
        return false;
    const std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    // Cast to unsigned so that bytes from 0x80 up do not count as negative and get refused as
    // control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return false;
    return !host.empty() && host.front() != '@' && host.front() != ':';
}

}  // namespace engine
