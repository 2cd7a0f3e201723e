/*
 * Turns locale codes into languages, creates the save folder and finds text resources in the
 * assets folder. Failures are reported without exceptions of its own: an unrecognised code becomes
 * Unknown, a save folder that cannot be created is logged, and a resource that cannot be found
 * comes back as a result with its error set.
 */
#include "platform/Device.h"

#include <algorithm>
#include <cctype>

#include "platform/Log.h"

namespace engine {

namespace {
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};
// Codes are written in lower case with underscores, the form SystemLanguageFromCode brings its
// input into before comparing. An entry in any other form would never match.
constexpr LanguageCode kCodes[] = {
    {"ar", SystemLanguage::Arabic},
    {"zh_tw", SystemLanguage::ChineseTraditional},
    {"zh_hk", SystemLanguage::ChineseTraditional},
    {"zh_hant", SystemLanguage::ChineseTraditional},
    {"zh_cn", SystemLanguage::ChineseSimplified},
    {"zh_hans", SystemLanguage::ChineseSimplified},
    {"zh", SystemLanguage::Chinese},
    {"cn", SystemLanguage::Chinese},
    {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},
    {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"jp", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"nb", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},
    {"tr", SystemLanguage::Turkish},
};
// Indexed by the value of SystemLanguage, so a new language must be inserted at the same position
// in both lists.
constexpr std::string_view kNames[] = {"Unknown",
                                       "Arabic",
                                       "Chinese",
                                       "ChineseSimplified",
                                       "ChineseTraditional",
                                       "Danish",
                                       "Dutch",
                                       "English",
                                       "Finnish",
                                       "French",
                                       "German",
                                       "Italian",
                                       "Japanese",
                                       "Korean",
                                       "Norwegian",
                                       "Polish",
                                       "Portuguese",
                                       "Russian",
                                       "Spanish",
                                       "Swedish",
                                       "Turkish"};
}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto i = static_cast<std::size_t>(language);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

SystemLanguage SystemLanguageFromCode(std::string_view code) {
    // "de_DE.UTF-8@euro" -> "de_de"
    std::string c(code.substr(0, code.find_first_of(".@")));
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) {
        return ch == '-' ? '_' : static_cast<char>(std::tolower(ch));
    });
    // The full code is tried first so that a region can decide: "zh-TW" has become "zh_tw" and
    // gives ChineseTraditional, where "zh" alone would give Chinese.
    for (const auto& entry : kCodes)
        if (c == entry.code)
            return entry.language;
    // Without a regional entry the part before the underscore decides: "pt_br" is not in the
    // table, but "pt" gives Portuguese.
    const std::string base = c.substr(0, c.find('_'));
    for (const auto& entry : kCodes)
        if (base == entry.code)
            return entry.language;
    return SystemLanguage::Unknown;
}

Device::Device(DeviceConfig config) : config_(std::move(config)) {
    // An empty path means no save folder is wanted. A failure to create one does not stop the
    // construction; the device keeps the configured path.
    if (!config_.persistentDataDir.empty() && !files::CreateFolders(config_.persistentDataDir))
        Log::Error("Cannot create the save folder '" + config_.persistentDataDir.string() + "'");
}

ReadResult Device::LoadTextResource(std::string_view name) const {
    // Names must stay relative to the resources folder: joining an absolute path would discard the
    // folder, and ".." could climb out of it. The test is on the text, so a name such as "a..b" is
    // refused as well.
    if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') {
        ReadResult r;
        r.error = "invalid resource name '" + std::string(name) + "'";
        return r;
    }
    // The first existing file wins, so "a.xml" hides "a.txt". Its read result is returned as it
    // is, and a failed read does not move on to the next extension.
    for (std::string_view ext : {".xml", ".txt", ".json", ".bytes"}) {
        const auto path = resourcesPath() / (std::string(name) + std::string(ext));
        if (files::Exists(path))
            return files::ReadAll(path);
    }
    ReadResult r;
    r.error = "no text resource '" + std::string(name) + "'";
    return r;
}

}  // namespace engine
