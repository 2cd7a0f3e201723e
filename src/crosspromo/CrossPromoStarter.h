#pragma once

#include <string>
#include <vector>

#include "crosspromo/CrossPromoTypes.h"
#include "crosspromo/Options.h"
#include "platform/Component.h"
#include "platform/Receivers.h"
#include "platform/Reflection.h"

namespace game::CrossPromo {

// Configures and starts the cross-promotion module of its object when it starts: the app's
// identifier for the store of the device, the language of the game, the texts of the panel from
// the string table, the save file "crosspromo.sav" in the save folder. The panel shows its start
// button in the scenes named in `_startStateScenes` and is hidden in all others.
class CrossPromoStarter : public engine::Component, public engine::SceneLoadedReceiver {
    ENGINE_COMPONENT(CrossPromoStarter)
  public:
    std::string _androidId;
    std::string _iosId;
    std::string _amazonId;  // not used
    engine::AssetPath _fontNormal;
    engine::AssetPath _fontBold;
    engine::AssetPath _fontCounter;
    bool _setCanvasOrder = false;
    int _canvasOrderFullCanvas = 2;
    int _canvasOrderStandardCanvas = 0;
    float _refreshInterval = -1;
    std::string _urlFacebookBrowser;
    std::string _urlFacebookApp;
    bool _parentalMode = false;  // links only through the parent gate
    std::vector<std::string> _startStateScenes;

    bool crosspromoFullscreen = false;  // the banner panel has taken over the screen

    template <class V>
    void Fields(V& v) {
        v("_androidId", _androidId);
        v("_iosId", _iosId);
        v("_amazonId", _amazonId);
        v("_fontNormal", _fontNormal);
        v("_fontBold", _fontBold);
        v("_fontCounter", _fontCounter);
        v("_setCanvasOrder", _setCanvasOrder);
        v("_canvasOrderFullCanvas", _canvasOrderFullCanvas);
        v("_canvasOrderStandardCanvas", _canvasOrderStandardCanvas);
        v("_refreshInterval", _refreshInterval);
        v("_urlFacebookBrowser", _urlFacebookBrowser);
        v("_urlFacebookApp", _urlFacebookApp);
        v("_parentalMode", _parentalMode);
        v("_startStateScenes", _startStateScenes);
    }

    // The options the module is started with.
    Options MakeOptions();

    void OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode) override;

  protected:
    void Start() override;

  private:
    bool StartsTheRunningModule() const;
    void ShowFor(std::string_view sceneName);
};

}  // namespace game::CrossPromo
