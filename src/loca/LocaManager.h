#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Device.h"

namespace engine {
class Engine;
}

namespace game {

class XMLNode;

// A language that wins over the device's whatever it is.
enum class ForceLanguageMode { None = 0, Chinese = 1, English = 2 };

}  // namespace game

template <>
struct engine::EnumNames<game::ForceLanguageMode> {
    static constexpr std::string_view names[] = {"None", "Chinese", "English"};
};

namespace game {

// The string table of the current language. At creation it chooses the locale (a forced
// language, else an authored override, else the device's language, else the authored default),
// loads "xml/lang_" + locale through the XMLFileReader on its object and answers GetString.
// One instance per engine (a second one in the same engine is ignored); the texts belong to the
// engine too (LocaStrings), so two engines in one process keep their own languages.
class LocaManager : public engine::Component {
    ENGINE_COMPONENT(LocaManager)
  public:
    std::string locale = "en";                  // the default; after creation the one in use
    std::vector<std::string> supportedLocales;  // locales that have a language file
    ForceLanguageMode forceLanguage = ForceLanguageMode::None;
    bool isOverwriting = false;  // use overrideLocale instead of the device's language
    std::string overrideLocale;

    template <class V>
    void Fields(V& v) {
        v("locale", locale);
        v("supportedLocales", supportedLocales);
        v("forceLanguage", forceLanguage);
        v("isOverwriting", isOverwriting);
        v("overrideLocale", overrideLocale);
    }

    static constexpr std::string_view baseFileName = "xml/lang_";

    // The instance of the current engine; null when it has none.
    static LocaManager* instance();
    // The text for `id` in the current engine, or "UNKNOWN_LOCA_" + id.
    static std::string GetString(std::string_view id);
    // The locale in use in the current engine ("en" before any LocaManager exists).
    static std::string GetLocale();
    // The locale code of the device's language, or "" for a language without one.
    static std::string GetSystemLanguage();
    static std::string_view LocaleOf(engine::SystemLanguage language);

    // Switches to `locale` when it is supported (otherwise keeps the current one) and merges
    // its language file into the table: keys missing from the file keep their old texts.
    void SetLocale(std::string_view requested);

  protected:
    void Awake() override;

  private:
    std::string ValidateLocale(std::string_view requested) const;
    void ParseStrings(const XMLNode& root, std::string_view resource);

    engine::Engine* engine_ = nullptr;  // the engine whose texts this instance loads
};

}  // namespace game
