/*
 * Works out which language the game shows and keeps it per running engine. A code from the device,
 * or from the command line in its place, is normalised and looked up in one fixed table; the
 * resulting id is the system language, which the game language copies until another is set. None
 * stands both for an unset language and for the result of "en-us", so the caching treats the two
 * alike. Setting the game language stores the value first and then sends the change message.
 */
#include "framework/text/LanguageUtility.h"

#include "framework/EngineAccess.h"
#include "framework/EngineState.h"
#include "framework/messaging/Messages.h"
#include "framework/scenes/Commandline.h"
#include "framework/scenes/PlatformUtility.h"
#include "framework/text/TextUtility.h"

namespace framework {

namespace {

// The running engine's cached languages.
struct LanguageState final : engine::EngineService {
    LanguageId system = LanguageId::None;
    LanguageId game = LanguageId::None;
};

}  // namespace

std::string LanguageIdName(LanguageId id) {
    switch (id) {
        case LanguageId::None:
            return "None";
        case LanguageId::DE:
            return "DE";
        case LanguageId::ENGB:
            return "ENGB";
        case LanguageId::ENUS:
            return "ENUS";
        case LanguageId::ES:
            return "ES";
        case LanguageId::ESMX:
            return "ESMX";
        case LanguageId::FR:
            return "FR";
        case LanguageId::FRCA:
            return "FRCA";
        case LanguageId::IT:
            return "IT";
        case LanguageId::JA:
            return "JA";
        case LanguageId::KO:
            return "KO";
        case LanguageId::NL:
            return "NL";
        case LanguageId::PT:
            return "PT";
        case LanguageId::RU:
            return "RU";
        case LanguageId::ZHCN:
            return "ZHCN";
        case LanguageId::ZHTW:
            return "ZHTW";
    }
    // Reached by a value outside the enumeration, such as 16, which comes out as "16".
    return std::to_string(static_cast<int>(id));
}

const std::array<LanguageUtility::Binding, 20>& LanguageUtility::bindings() {
    // Row order decides the result, since both lookups stop at their first match. "en-us" gives
    // None because row 0 comes before the ENUS row, and ZHCN turns back into "zh" rather than
    // "zh-cn"; moving rows changes these answers.
    static const std::array<Binding, 20> table = {{
        {"en-us", LanguageId::None},   {"en-us", LanguageId::ENUS}, {"en-gb", LanguageId::ENGB},
        {"en", LanguageId::ENUS},      {"de", LanguageId::DE},      {"es", LanguageId::ES},
        {"es-419", LanguageId::ESMX},  {"fr", LanguageId::FR},      {"fr-ca", LanguageId::FRCA},
        {"it", LanguageId::IT},        {"ja", LanguageId::JA},      {"ko", LanguageId::KO},
        {"nl", LanguageId::NL},        {"pt", LanguageId::PT},      {"ru", LanguageId::RU},
        {"zh", LanguageId::ZHCN},      {"zh-cn", LanguageId::ZHCN}, {"zh-hans", LanguageId::ZHCN},
        {"zh-hant", LanguageId::ZHTW}, {"zh-tw", LanguageId::ZHTW},
    }};
    return table;
}

LanguageId LanguageUtility::CodeToLanguageId(std::string_view isoCode) {
    std::string_view code = isoCode;
    // Runs twice at most, as the cut leaves no dash. "fr-ch" has no row, so it is shortened to
    // "fr" and gives FR; "-x" shortens to nothing and ends the loop.
    while (!code.empty()) {
        for (const Binding& binding : bindings()) {
            if (text::EqualsIgnoreCase(binding.isoCode, code)) {
                return binding.languageId;
            }
        }
        const std::size_t dash = code.find('-');
        if (dash == std::string_view::npos) {
            break;
        }
        code = code.substr(0, dash);
    }
    return LanguageId::ENUS;
}

std::string_view LanguageUtility::LanguageIdToCode(LanguageId id) {
    for (const Binding& binding : bindings()) {
        if (binding.languageId == id) {
            return binding.isoCode;
        }
    }
    return "en-us";
}

std::string_view LanguageUtility::DeviceLanguageCode(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // The binding table's own platform languages are all 0 (Unknown), which matches row 0.
    // Beyond that the detection is ours to choose: the engine's languages map to
    // the codes the table knows; the others give "" and so fall back to "en-us".
    switch (language) {
        case SystemLanguage::Unknown:
            return bindings()[0].isoCode;
        case SystemLanguage::English:
            return "en";
        case SystemLanguage::German:
            return "de";
        case SystemLanguage::Spanish:
            return "es";
        case SystemLanguage::French:
            return "fr";
        case SystemLanguage::Italian:
            return "it";
        case SystemLanguage::Japanese:
            return "ja";
        case SystemLanguage::Korean:
            return "ko";
        case SystemLanguage::Dutch:
            return "nl";
        case SystemLanguage::Portuguese:
            return "pt";
        case SystemLanguage::Russian:
            return "ru";
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return "zh-cn";
        case SystemLanguage::ChineseTraditional:
            return "zh-tw";
        default:
            return "";
    }
}

LanguageId LanguageUtility::systemLanguage() {
    LanguageState* state = CurrentState<LanguageState>();
    if (state && state->system != LanguageId::None) {
        return state->system;
    }
    std::string code;
    // On Switch the code stays empty here, so without the parameter it ends as "en-us". Elsewhere
    // a missing device counts as English, which gives "en" and so ENUS.
    if (PlatformUtility::platform() != PlatformCode::Switch) {
        const engine::Device* device = CurrentDevice();
        code = std::string(DeviceLanguageCode(device ? device->systemLanguage()
                                                     : engine::SystemLanguage::English));
    }
    if (Commandline::Exists("-Language")) {
        code = Commandline::GetString("-Language", code);
    }
    if (code.empty()) {
        code = "en-us";
    }
    // Comes after the empty check, so a code of blanks only becomes empty here and converts to
    // ENUS, not None.
    code = text::ToLowerAscii(text::Trim(code));
    const LanguageId language = CodeToLanguageId(code);
    // A None result, as "en-us" gives, looks the same as an empty cache, so the next call works it
    // out again.
    if (state) {
        state->system = language;
    }
    return language;
}

LanguageId LanguageUtility::gameLanguage() {
    LanguageState* state = CurrentState<LanguageState>();
    if (!state) {
        return systemLanguage();
    }
    if (state->game == LanguageId::None) {
        state->game = systemLanguage();
    }
    return state->game;
}

void LanguageUtility::SetGameLanguage(LanguageId value) {
    LanguageState* state = CurrentState<LanguageState>();
    // The comparison also fills in an unset game language, so choosing the language already in
    // effect sends nothing.
    if (!state || value == gameLanguage()) {
        return;
    }
    // Stored before sending, so a receiver that asks for the game language gets the new one.
    // Storing None makes the next read take the system language again.
    state->game = value;
    Message::Send(LanguageChangedMessage{});
}

}  // namespace framework
