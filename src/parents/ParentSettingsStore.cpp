/*
 * Keeps one copy of the parents' settings per store, filled from the preferences at the first call
 * of settings(). Callers change that copy in place and then call Save, which puts it into the
 * preferences and writes the file.
 */
#include "parents/ParentSettingsStore.h"

#include <string>
#include <vector>

#include "loca/LocaManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Strings.h"

namespace game {

ParentSettings& ParentSettingsStore::settings() {
    if (!settings_) {
        std::vector<std::string> languages;
        // Without a LocaManager, Read is given an empty list of locales; the result is kept, so a
        // later manager changes nothing.
        if (const LocaManager* loca = LocaManager::instance())
            languages = loca->supportedLocales;
        std::vector<std::string> problems;
        settings_ = ParentSettings::Read(engine_.preferences(), languages, problems);
        for (const std::string& problem : problems)
            engine::Log::Warning(problem);
    }
    return *settings_;
}

int ParentSettingsStore::Today() const {
    const engine::DateTime now = engine_.Now();
    return DayNumber(now.year, now.month, now.day);
}

bool ParentSettingsStore::Save() {
    engine::Preferences& preferences = engine_.preferences();
    settings().Write(preferences);
    if (preferences.Save())
        return true;
    engine::Log::Error(
        engine::Concat({"The parents' settings were not written: ", preferences.saveError()}));
    return false;
}

}  // namespace game
