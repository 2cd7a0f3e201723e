#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "crosspromo/CrossPromoTypes.h"

namespace game::CrossPromo {

// The address of the banner list for an app, a language and a store: base + id + "_" +
// language + the store's suffix ("_googleplay.txt", ...); empty for `undef` and unknown stores.
std::string ServiceAddress(std::string_view serverURL, std::string_view id,
                           std::string_view language, PlatformID platform);

// The language to try when the list of `language` was not accepted: "pt-br" -> "pt", any other
// -> "en"; none after "en" or for an empty language.
std::optional<std::string> FallbackLanguage(std::string_view language);

}  // namespace game::CrossPromo
