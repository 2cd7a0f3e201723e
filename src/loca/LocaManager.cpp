/*
 * Chooses the game's language, loads its file and answers text lookups. Awake claims the engine's
 * single instance, picks a locale and passes it to SetLocale, which tells the font library and has
 * the XMLFileReader on the same object read the file. ParseStrings then checks the resulting tree
 * and merges its texts into the engine's LocaStrings. Lookups go straight to that table, so
 * GetString needs no LocaManager.
 */
#include "loca/LocaManager.h"

#include <algorithm>
#include <utility>

#include "loca/LocaStrings.h"
#include "loca/XMLFileReader.h"
#include "loca/XMLNode.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/image/FontLibrary.h"

namespace game {

namespace {

std::string ReplaceBreaks(std::string_view text) {
    static constexpr std::string_view kBreak = "%BREAK%";
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find(kBreak, from);
        // At the last piece `at` is npos, and substr cuts the oversized length to the end of the
        // text. In "a%BREAK%b" the mark is found at 1, "a" and a newline are written, and the
        // search goes on from 1 + 7 = 8, at "b".
        out.append(text.substr(from, at - from));
        if (at == std::string_view::npos)
            break;
        out += '\n';
        from = at + kBreak.size();
    }
    return out;
}

}  // namespace

LocaManager* LocaManager::instance() {
    return engine::SingleInstance<LocaManager>::Find();
}

void LocaManager::Awake() {
    engine::Engine& owner = engine::Engine::Current();
    // A second instance returns before engine_ is set and before it loads anything, so it cannot
    // change the language of the first.
    if (!engine::SingleInstance<LocaManager>::Of(owner).Claim(*this)) {
        engine::Log::Warning("a second LocaManager on '" + object().name() + "' is ignored");
        return;
    }
    engine_ = &owner;
    if (engine::SceneObject* root = object().root())
        root->SetKeepOnLoad(true);

    switch (forceLanguage) {
        case ForceLanguageMode::Chinese:
            SetLocale("cn");
            return;
        case ForceLanguageMode::English:
            SetLocale("en");
            return;
        case ForceLanguageMode::None:
            break;
    }
    if (isOverwriting) {
        // The override must be supported too; if it is not, SetLocale stays with the authored
        // locale and loads that file.
        SetLocale(overrideLocale);
        return;
    }
    std::string system = GetSystemLanguage();
    // An empty code means that LocaleOf has no case for the device's language. A code such as "fr"
    // that is not in supportedLocales also ends at the authored default, through ValidateLocale.
    SetLocale(system.empty() ? std::string(locale) : system);
}

std::string LocaManager::GetString(std::string_view id) {
    if (const LocaStrings* strings = LocaStrings::InCurrentEngine())
        if (std::optional<std::string> text = strings->Find(id))
            return std::move(*text);
    // A missing key stays visible on screen: "title" gives "UNKNOWN_LOCA_title".
    return "UNKNOWN_LOCA_" + std::string(id);
}

std::string LocaManager::GetLocale() {
    const LocaManager* manager = instance();
    return manager ? manager->locale : "en";
}

std::string_view LocaManager::LocaleOf(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return "cn";
        case SystemLanguage::English:
            return "en";
        case SystemLanguage::French:
            return "fr";
        case SystemLanguage::German:
            return "de";
        case SystemLanguage::Italian:
            return "it";
        case SystemLanguage::Japanese:
            return "jp";
        case SystemLanguage::Russian:
            return "ru";
        case SystemLanguage::Spanish:
            return "es";
        default:
            // GetSystemLanguage passes the empty code on, and Awake takes it as the sign to use
            // the authored default.
            return "";
    }
}

std::string LocaManager::GetSystemLanguage() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr)
        return "";
    return std::string(LocaleOf(engine->device().systemLanguage()));
}

std::string LocaManager::ValidateLocale(std::string_view requested) const {
    // The match is exact, so "EN" does not find "en". With an empty list no request is accepted
    // and the current locale stays.
    if (std::find(supportedLocales.begin(), supportedLocales.end(), requested) !=
        supportedLocales.end())
        return std::string(requested);
    return locale;
}

void LocaManager::SetLocale(std::string_view requested) {
    // The locale and the font preference change before the file is read; if reading fails, the new
    // locale stays in use with the texts loaded earlier.
    locale = ValidateLocale(requested);
    (engine_ ? *engine_ : engine::Engine::Current())
        .Service<engine::FontLibrary>()
        .PreferLanguage(locale);
    const XMLFileReader* reader = GetComponent<XMLFileReader>();
    if (reader == nullptr) {
        engine::Log::Error("XMLFileReader component not found");
        return;
    }
    const std::string resource = std::string(baseFileName) + locale;
    std::optional<XMLNode> root = reader->GetXMLFromFile(resource);
    if (!root)
        return;
    ParseStrings(*root, resource);
}

void LocaManager::ParseStrings(const XMLNode& root, std::string_view resource) {
    const XMLValue* top = root.Find("root");
    const XMLNodeList* tops = top ? top->list() : nullptr;
    // A missing root is reported apart from a root without texts: the first is an error, the
    // second only a warning.
    if (tops == nullptr || tops->empty()) {
        engine::Log::Error("language file " + std::string(resource) + " has no root element");
        return;
    }
    const XMLNodeList* elements = root.GetNodeList("root>0>element");
    if (elements == nullptr) {
        engine::Log::Warning("language file " + std::string(resource) + " has no texts");
        return;
    }
    // Checked as a whole first, so that a broken file leaves the table as it was.
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(elements->size());
    for (std::size_t i = 0; i < elements->size(); ++i) {
        const XMLNode& element = (*elements)[i];
        std::optional<std::string_view> sid = element.GetValue("@sid");
        if (!sid) {
            // One element without a sid rejects the whole file. The message counts from 1, so i =
            // 4 is reported as element 5.
            engine::Log::Error("language file " + std::string(resource) + ": element " +
                               std::to_string(i + 1) + " has no sid; no texts loaded");
            return;
        }
        // A sid that occurs twice is kept twice here; Merge works in order, so the later text
        // wins.
        texts.emplace_back(std::string(*sid), ReplaceBreaks(element.text()));
    }
    engine::Engine& owner = engine_ ? *engine_ : engine::Engine::Current();
    LocaStrings::Of(owner).Merge(std::move(texts));
}

}  // namespace game
