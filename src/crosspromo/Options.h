#pragma once

#include <string>

#include "crosspromo/CrossPromoTypes.h"
#include "platform/Reflection.h"

namespace game::CrossPromo {

// How the host configures the module (see CrossPromo::Init).
struct Options {
    std::string id;  // the app's identifier in the service
    PlatformID platform = PlatformID::undef;
    bool parentalMode = false;   // banner links open only after the parent gate
    std::string pathSaveFile;    // full path of the list's save file
    std::string language;        // "de", "pt-br", ...
    float refreshInterval = -1;  // seconds; 0 or less: no periodic refresh
    bool fadeMode = false;       // slide the start button in and out
    bool setCanvasOrder = false;
    int canvasOrderFull = 2;
    int canvasOrderStandard = 0;

    std::string textStartButton;
    engine::AssetPath fontStartButton;
    engine::AssetPath fontStartButtonCounter;
    std::string textParentPopup;
    engine::AssetPath fontParentPopup;
    std::string textParentButton;
    engine::AssetPath fontParentButton;
    engine::AssetPath fontParentCounter;
    std::string textTitleBanner;
    engine::AssetPath fontTitleBanner;

    std::string urlFacebookBrowser;  // the social page, also for banners without a link
    std::string urlFacebookApp;      // not used by this module

    RequestFocusDelegate requestFocusCallback;
    ReleaseFocusDelegate releaseFocusCallback;
    StandardDelegate onButtonClickCallback;
};

}  // namespace game::CrossPromo
