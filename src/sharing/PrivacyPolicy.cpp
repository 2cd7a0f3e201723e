/*
 * Compares the locale with exactly "de", takes the English address for anything else, and returns
 * what OpenUrl reports.
 */
#include "sharing/PrivacyPolicy.h"

#include "loca/LocaManager.h"
#include "platform/Engine.h"
#include "platform/device/DeviceServices.h"

namespace game {

bool PrivacyPolicy::ShowPrivacyPolicy() {
    const std::string& page = LocaManager::GetLocale() == "de" ? privacyPolicyDe : privacyPolicyEn;
    return engine::Engine::Current().Service<engine::DeviceServices>().OpenUrl(page);
}

}  // namespace game
