#pragma once

#include <string>

#include "platform/Component.h"

namespace game {

// Opens the privacy policy in the browser: the German page for the German language, else the
// English one.
class PrivacyPolicy : public engine::Component {
    ENGINE_COMPONENT(PrivacyPolicy)
  public:
    std::string privacyPolicyDe;
    std::string privacyPolicyEn;

    template <class V>
    void Fields(V& v) {
        v("privacyPolicyDe", privacyPolicyDe);
        v("privacyPolicyEn", privacyPolicyEn);
    }

    bool ShowPrivacyPolicy();
};

}  // namespace game
