/*
 * Turns a text asset into the string shown for a language. Resolve picks the base text, expands
 * the markers that quote the asset's other languages, then applies the substitute entries, each
 * resolved by the same method one level deeper, and last fills in the platform markers still left.
 * A per-engine switch makes it return asset names instead of texts. The order of these steps
 * matters, because later ones also see the text inserted by those before them.
 */
#include "framework/text/LocaTextAsset.h"

#include <filesystem>

#include "framework/EngineState.h"
#include "framework/scenes/PlatformUtility.h"
#include "framework/text/TextUtility.h"

namespace framework {

namespace {

struct LocaTextState final : engine::EngineService {
    bool showIdentifier = false;
};

}  // namespace

bool LocaTextAsset::showIdentifier() {
    const LocaTextState* state = FindCurrentState<LocaTextState>();
    return state && state->showIdentifier;
}

void LocaTextAsset::SetShowIdentifier(bool value) {
    if (LocaTextState* state = CurrentState<LocaTextState>()) {
        state->showIdentifier = value;
    }
}

// A field left out of this list would be silently default-initialised in the new asset, so each
// added field needs a line here too.
LocaTextAsset::LocaTextAsset(LocaTextAsset&& other) noexcept
    : m_Empty(other.m_Empty),
      m_AllUseEnglish(other.m_AllUseEnglish),
      m_ENUS(std::move(other.m_ENUS)),
      m_DE(std::move(other.m_DE)),
      m_FR(std::move(other.m_FR)),
      m_ES(std::move(other.m_ES)),
      m_IT(std::move(other.m_IT)),
      m_PT(std::move(other.m_PT)),
      m_RU(std::move(other.m_RU)),
      m_JA(std::move(other.m_JA)),
      m_ZHS(std::move(other.m_ZHS)),
      m_Substitutes(std::move(other.m_Substitutes)),
      m_Name(std::move(other.m_Name)) {}

void LocaTextAsset::OnLoaded() {
    // An authored name is kept; otherwise "data/text/demo/tooltip_music.json" gives
    // "tooltip_music".
    if (m_Name.empty()) {
        m_Name = std::filesystem::path(assetPath()).stem().string();
    }
}

const std::string& LocaTextAsset::BaseText(LanguageId language) const {
    if (m_AllUseEnglish) {
        return m_ENUS;
    }
    switch (language) {
        case LanguageId::DE:
            return m_DE;
        case LanguageId::ES:
        case LanguageId::ESMX:
            return m_ES;
        case LanguageId::FR:
        case LanguageId::FRCA:
            return m_FR;
        case LanguageId::IT:
            return m_IT;
        case LanguageId::JA:
            return m_JA;
        case LanguageId::PT:
            return m_PT;
        case LanguageId::RU:
            return m_RU;
        case LanguageId::ZHCN:
        case LanguageId::ZHTW:
            return m_ZHS;
        // English also serves None, ENGB, KO and NL, which have no case of their own here.
        default:
            return m_ENUS;
    }
}

std::string LocaTextAsset::GetString(const LocaTextAsset* asset) {
    return GetString(asset, LanguageUtility::gameLanguage());
}

std::string LocaTextAsset::GetString(const LocaTextAsset* asset, LanguageId language) {
    return Resolve(asset, language, 0);
}

std::string LocaTextAsset::Resolve(const LocaTextAsset* asset, LanguageId language, int depth) {
    if (asset == nullptr) {
        return "<null>";
    }
    // Checked before m_Empty, so assets marked empty show their name too.
    if (showIdentifier()) {
        return asset->m_Name;
    }
    if (asset->m_Empty) {
        return {};
    }
    std::string result = asset->BaseText(language);

    // Replaced in this order: a "$(this:fr)" inside the German text is still expanded by the next
    // line, while a "$(this:de)" brought in by the French text is not expanded by these lines.
    text::ReplaceIgnoreCase(result, "$(this:de)", asset->m_DE);
    text::ReplaceIgnoreCase(result, "$(this:fr)", asset->m_FR);
    text::ReplaceIgnoreCase(result, "$(this:es)", asset->m_ES);
    text::ReplaceIgnoreCase(result, "$(this:it)", asset->m_IT);
    text::ReplaceIgnoreCase(result, "$(this:pt)", asset->m_PT);
    text::ReplaceIgnoreCase(result, "$(this:en)", asset->m_ENUS);
    text::ReplaceIgnoreCase(result, "$(this:ru)", asset->m_RU);
    text::ReplaceIgnoreCase(result, "$(this:ja)", asset->m_JA);
    text::ReplaceIgnoreCase(result, "$(this:zh_s)", asset->m_ZHS);

    if (!asset->m_Substitutes.empty()) {
        const std::string platformKey =
            "$(Platform:" + std::string(PlatformUtility::platformString()) + ")";
        const std::string groupKey =
            "$(PlatformGroup:" + std::string(PlatformUtility::platformGroupString()) + ")";
        for (const SubstituteEntry& entry : asset->m_Substitutes) {
            // The depth limit ends the recursion when assets substitute each other in a circle; at
            // the limit the replacement is empty.
            const std::string replacement = depth + 1 < k_MaxSubstituteDepth
                                                ? Resolve(entry.text.get(), language, depth + 1)
                                                : std::string();
            // The colon keeps "$(PlatformGroup:" keys out of this branch. A key naming the running
            // platform supplies the text for the plain "$(Platform)" marker, and one naming
            // another platform leaves that marker alone.
            if (text::StartsWithIgnoreCase(entry.key, "$(Platform:")) {
                if (text::EqualsIgnoreCase(entry.key, platformKey)) {
                    text::ReplaceIgnoreCase(result, "$(Platform)", replacement);
                }
            } else {
                text::ReplaceIgnoreCase(result, entry.key, replacement);
            }
            if (text::StartsWithIgnoreCase(entry.key, "$(PlatformGroup:")) {
                if (text::EqualsIgnoreCase(entry.key, groupKey)) {
                    text::ReplaceIgnoreCase(result, "$(PlatformGroup)", replacement);
                }
            } else {
                text::ReplaceIgnoreCase(result, entry.key, replacement);
            }
        }
    }

    // Runs after the entries, which would otherwise find no plain marker left to replace.
    text::ReplaceIgnoreCase(result, "$(Platform)", PlatformUtility::platformString());
    text::ReplaceIgnoreCase(result, "$(PlatformGroup)", PlatformUtility::platformGroupString());

    // Makes a missing text visible: an asset named tooltip_music without German text gives "<DE:
    // tooltip_music>".
    if (result.empty()) {
        // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about a literal + string.
        result = '<';
        result += LanguageIdName(language);
        result += ": ";
        result += asset->m_Name;
        result += '>';
    }
    return result;
}

}  // namespace framework
