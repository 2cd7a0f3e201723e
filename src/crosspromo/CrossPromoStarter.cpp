/*
 * Builds the module's Options from the component's fields, the string table and the device, then
 * sets the panel state from scene names. Start initialises CrossPromo and applies the active
 * scene; later single-mode scene loads apply theirs. Both paths first check that the running
 * CrossPromo sits on this component's own object, so a duplicate starter changes nothing.
 */
#include "crosspromo/CrossPromoStarter.h"

#include <algorithm>

#include "crosspromo/CrossPromo.h"
#include "loca/LocaManager.h"
#include "platform/Engine.h"

namespace game::CrossPromo {

Options CrossPromoStarter::MakeOptions() {
    engine::Engine& engine = engine::Engine::Current();
    Options options;
    switch (engine.device().platform()) {
        case engine::RuntimePlatform::Android:
            options.platform = PlatformID::google;
            options.id = _androidId;
            break;
        case engine::RuntimePlatform::IPhonePlayer:
            options.platform = PlatformID::ios;
            options.id = _iosId;
            break;
        default:
            // No id is assigned here, so options.id keeps its default on other platforms.
            options.platform = PlatformID::undef;
            break;
    }
    options.language = LocaManager::GetLocale();
    options.parentalMode = _parentalMode;
    options.textStartButton = LocaManager::GetString("BUTTON_NEWS");
    options.textTitleBanner = LocaManager::GetString("NEWS_HEADER");
    options.textParentPopup = LocaManager::GetString("PARENTAL_INFO");
    options.textParentButton = LocaManager::GetString("PARENTAL_CONFIRM");
    options.fontStartButton = _fontBold;
    options.fontStartButtonCounter = _fontCounter;
    options.fontParentPopup = _fontNormal;
    options.fontParentButton = _fontNormal;
    options.fontParentCounter = _fontCounter;
    options.fontTitleBanner = _fontBold;
    options.setCanvasOrder = _setCanvasOrder;
    options.canvasOrderFull = _canvasOrderFullCanvas;
    options.canvasOrderStandard = _canvasOrderStandardCanvas;
    options.refreshInterval = _refreshInterval;
    options.urlFacebookBrowser = _urlFacebookBrowser;
    options.urlFacebookApp = _urlFacebookApp;
    options.pathSaveFile = (engine.device().persistentDataPath() / "crosspromo.sav").string();
    // The callbacks hold a handle instead of `this` because the options are passed on to the
    // module; once the starter is gone, get() yields null and the flag is skipped.
    auto self = handle<CrossPromoStarter>();
    options.requestFocusCallback = [self](StandardDelegate granted) {
        if (CrossPromoStarter* starter = self.get())
            starter->crosspromoFullscreen = true;
        // Runs even without a starter, since the panel waits for this call before it opens.
        granted();
    };
    options.releaseFocusCallback = [self] {
        if (CrossPromoStarter* starter = self.get())
            starter->crosspromoFullscreen = false;
    };
    return options;
}

bool CrossPromoStarter::StartsTheRunningModule() const {
    // A copy brought by a later scene load goes with its object (see CrossPromo::Awake).
    const CrossPromo* running = CrossPromo::instance();
    // Compares the owning objects by address; the result is also false while no instance exists.
    return running != nullptr && &running->object() == &object();
}

void CrossPromoStarter::Start() {
    if (!StartsTheRunningModule())
        return;
    if (!CrossPromo::Init(MakeOptions()))
        return;
    ShowFor(engine::Engine::Current().scenes().activeSceneName());
}

void CrossPromoStarter::OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode) {
    // Additive loads leave the panel as it is, and a load that comes before Init has succeeded is
    // ignored.
    if (mode == engine::LoadSceneMode::Single && CrossPromo::initialized() &&
        StartsTheRunningModule())
        ShowFor(scene.name);
}

void CrossPromoStarter::ShowFor(std::string_view sceneName) {
    // The name must match exactly, including case; an empty list hides the panel in all scenes.
    const bool start = std::find(_startStateScenes.begin(), _startStateScenes.end(), sceneName) !=
                       _startStateScenes.end();
    CrossPromo::SetState(start ? State::start : State::hide);
}

}  // namespace game::CrossPromo
