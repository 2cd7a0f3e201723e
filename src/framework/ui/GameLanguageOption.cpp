#include "framework/ui/GameLanguageOption.h"

#include <algorithm>

#include "framework/ui/UIOptionControl.h"
#include "platform/SceneObject.h"

namespace framework {

void GameLanguageOption::FillNames(UIOptionControl& control) const {
    control.stringValues.clear();
    if (const LanguageConfig* config = m_Config.get())
        for (const LanguageConfig::Entry* entry : config->languages())
            control.stringValues.push_back(entry->languageString.ToString());
}

void GameLanguageOption::Awake() {
    UIOptionControl* control = GetComponent<UIOptionControl>();
    const LanguageConfig* config = m_Config.get();
    if (control == nullptr || config == nullptr)
        return;
    FillNames(*control);
    const std::vector<const LanguageConfig::Entry*> entries = config->languages();
    const LanguageConfig::Entry* current = config->FindLanguage(LanguageUtility::gameLanguage());
    const auto found = std::find(entries.begin(), entries.end(), current);
    control->m_ValueIndex = found == entries.end() ? 0 : static_cast<int>(found - entries.begin());
    control->onChanged.AddListener([this](UIOptionControl& changed) { Apply(changed); });
}

void GameLanguageOption::Apply(const UIOptionControl& control) const {
    const LanguageConfig* config = m_Config.get();
    if (config == nullptr)
        return;
    const std::vector<const LanguageConfig::Entry*> entries = config->languages();
    const int index = control.valueIndex();
    if (index < 0 || index >= static_cast<int>(entries.size()) ||
        entries[static_cast<std::size_t>(index)]->languages.empty())
        return;
    LanguageUtility::SetGameLanguage(entries[static_cast<std::size_t>(index)]->languages.front());
}

}  // namespace framework
