#pragma once

// A localized text data asset: one text in each supported language plus
// substitution rules, one file each below "data/text/":
//
//   {"type": "LocaTextAsset", "m_ENUS": "Volume of $(what)", "m_DE": "Lautstärke: $(what)",
//    "m_Substitutes": [{"key": "$(what)", "text": "data/text/demo/music.json"}]}
//
// Components refer to one through a LocaString, authored as the file's path. The asset's name
// is its file name without the extension.
//
// Placeholders resolved on every request (nothing is cached):
//   "$(this:de)", "$(this:fr)", "$(this:es)", "$(this:it)", "$(this:pt)", "$(this:en)",
//   "$(this:ru)", "$(this:ja)", "$(this:zh_s)"  - this asset's text in another language;
//   a substitute's key                           - the substitute asset's text;
//   "$(Platform)", "$(PlatformGroup)"            - a substitute keyed "$(Platform:NAME)" /
//                                                  "$(PlatformGroup:NAME)" for the current
//                                                  platform, else the platform (group) name.

#include <string>
#include <string_view>
#include <vector>

#include "framework/text/LanguageUtility.h"
#include "framework/text/LocaTextRef.h"
#include "platform/DataAsset.h"

namespace framework {

class LocaTextAsset : public engine::DataAsset {
    ENGINE_DATA_ASSET(LocaTextAsset)
  public:
    struct SubstituteEntry {
        std::string key;
        LocaTextRef text;

        template <class V>
        void Fields(V& v) {
            v("key", key);
            v("text", text);
        }
    };

    LocaTextAsset() = default;
    explicit LocaTextAsset(std::string name) : m_Name(std::move(name)) {}
    // A copy of the authored data under the same name (not bound to a file).
    LocaTextAsset(LocaTextAsset&& other) noexcept;

    // The asset's text in the game language; "<null>" without an asset.
    static std::string GetString(const LocaTextAsset* asset);
    // The asset's text in `language`.
    static std::string GetString(const LocaTextAsset* asset, LanguageId language);

    // When set (in the running engine), every request returns the asset's name instead of its
    // text.
    static bool showIdentifier();
    static void SetShowIdentifier(bool value);

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // Authored data (empty texts stand for absent ones).
    bool m_Empty = false;
    bool m_AllUseEnglish = false;
    std::string m_ENUS;
    std::string m_DE;
    std::string m_FR;
    std::string m_ES;
    std::string m_IT;
    std::string m_PT;
    std::string m_RU;
    std::string m_JA;
    std::string m_ZHS;
    std::vector<SubstituteEntry> m_Substitutes;

    template <class V>
    void Fields(V& v) {
        v("m_Empty", m_Empty);
        v("m_AllUseEnglish", m_AllUseEnglish);
        v("m_ENUS", m_ENUS);
        v("m_DE", m_DE);
        v("m_FR", m_FR);
        v("m_ES", m_ES);
        v("m_IT", m_IT);
        v("m_PT", m_PT);
        v("m_RU", m_RU);
        v("m_JA", m_JA);
        v("m_ZHS", m_ZHS);
        v("m_Substitutes", m_Substitutes);
    }

    // The base text for a language, before any placeholder is resolved.
    const std::string& BaseText(LanguageId language) const;

    // Substitutes nested deeper than this (an asset substituting itself) resolve as empty.
    static constexpr int k_MaxSubstituteDepth = 16;

  protected:
    void OnLoaded() override;

  private:
    static std::string Resolve(const LocaTextAsset* asset, LanguageId language, int depth);

    std::string m_Name;
};

}  // namespace framework
