/*
 * Builds the address of a banner list and names the next language to try when a list was not
 * accepted. Asking for a fallback again and again comes to an end: "pt-br" leads to "pt", then to
 * "en", then to none.
 */
#include "crosspromo/ServiceAddress.h"

#include "platform/Log.h"

namespace game::CrossPromo {

namespace {

// An empty suffix is the sign for a platform without a list, and ServiceAddress answers it with an
// empty address.
std::string_view StoreSuffix(PlatformID platform) {
    switch (platform) {
        case PlatformID::ios:
            return "_apple_appstore.txt";
        case PlatformID::google:
            return "_googleplay.txt";
        case PlatformID::amazon:
            return "_amazon_app_store.txt";
        case PlatformID::opera:
            return "_opera.txt";
        case PlatformID::samsung:
            return "_samsung.txt";
        case PlatformID::windows:
            return "_windows.txt";
        case PlatformID::windowsPhone:
            return "_windows_phone.txt";
        case PlatformID::undef:
            break;
    }
    return {};
}

}  // namespace

std::string ServiceAddress(std::string_view serverURL, std::string_view id,
                           std::string_view language, PlatformID platform) {
    const std::string_view suffix = StoreSuffix(platform);
    if (suffix.empty())
        return {};
    // No slash is put between base and id, so `serverURL` must bring its own.
    std::string address(serverURL);
    address += id;
    address += '_';
    address += language;
    address += suffix;
    return address;
}

std::optional<std::string> FallbackLanguage(std::string_view language) {
    if (language.empty() || language == "en")
        return std::nullopt;
    // Cuts at the first dash. A dash at the very start leaves no language before it, so "-br" goes
    // to "en".
    const std::size_t dash = language.find('-');
    std::string result = dash != std::string_view::npos && dash > 0
                             ? std::string(language.substr(0, dash))
                             : std::string("en");
    engine::Log::Info("CrossPromo: GetFallbackLanguage(" + std::string(language) + "): " + result);
    return result;
}

}  // namespace game::CrossPromo
