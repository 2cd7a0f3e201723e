#pragma once

// The framework's game language: derived from the device language unless set; each
// change is announced with LanguageChangedMessage. Both languages are remembered per running
// engine; without one the game language reads as the device language and cannot be set.

#include <array>
#include <string>
#include <string_view>

#include "platform/Device.h"
#include "platform/Reflection.h"

namespace framework {

enum class LanguageId : int {
    None = 0,
    DE = 1,
    ENGB = 2,
    ENUS = 3,
    ES = 4,
    ESMX = 5,
    FR = 6,
    FRCA = 7,
    IT = 8,
    JA = 9,
    KO = 10,
    NL = 11,
    PT = 12,
    RU = 13,
    ZHCN = 14,
    ZHTW = 15,
};

}  // namespace framework

// Authored by name ("DE", "ENUS").
template <>
struct engine::EnumNames<framework::LanguageId> {
    static constexpr std::string_view names[] = {"None", "DE",   "ENGB", "ENUS", "ES", "ESMX",
                                                 "FR",   "FRCA", "IT",   "JA",   "KO", "NL",
                                                 "PT",   "RU",   "ZHCN", "ZHTW"};
};

namespace framework {

// The enumeration name ("DE", "ENUS", "None"); the number for an unnamed value.
std::string LanguageIdName(LanguageId id);

class LanguageUtility {
  public:
    struct Binding {
        std::string_view isoCode;
        LanguageId languageId = LanguageId::None;
        // The platform's device-language value; 0 in every row (engine::SystemLanguage::Unknown).
        engine::SystemLanguage platformLanguage = engine::SystemLanguage::Unknown;
    };

    // The fixed table of 20 bindings, in order.
    static const std::array<Binding, 20>& bindings();

    // The game language: while unset it takes the value of systemLanguage. Setting a value that
    // differs from the current one stores it and sends LanguageChangedMessage.
    static LanguageId gameLanguage();
    static void SetGameLanguage(LanguageId value);

    // The device language, computed once while it is None: the device's language as an ISO code
    // (not read on the Nintendo Switch), replaced by the "-Language" command-line parameter when
    // that exists; empty gives "en-us"; then lower-cased, trimmed and converted with
    // CodeToLanguageId.
    static LanguageId systemLanguage();

    // The first binding whose code equals `isoCode` (ignoring case) gives its id; otherwise the
    // code is cut before its first "-" and tried again. Nothing found: ENUS. "en-us" gives None,
    // which every text lookup treats as English.
    static LanguageId CodeToLanguageId(std::string_view isoCode);
    // The code of the first binding with that id, else "en-us".
    static std::string_view LanguageIdToCode(LanguageId id);

    // The ISO code this build derives from an engine device language ("" when it has none).
    static std::string_view DeviceLanguageCode(engine::SystemLanguage language);
};

}  // namespace framework
