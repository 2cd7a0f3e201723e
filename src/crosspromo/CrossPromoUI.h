#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/CrossPromoTypes.h"
#include "crosspromo/Options.h"
#include "crosspromo/uiBanner.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/image/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace game::CrossPromo {

class CrossPromoPopup;
struct SingleBanner;

// The banner panel: a start button (with a badge counting new banners) that opens a full-screen
// panel of banner buttons, a social-page button and an exit button. Banner taps are ignored for
// `lockDuration` seconds after the panel opens so that the tap that opened it cannot also open a
// banner; with the parental mode a link opens only through the parent gate.
class CrossPromoUI : public engine::Component {
    ENGINE_COMPONENT(CrossPromoUI)
  public:
    static constexpr float timeFadeStartButton = 0.5f;

    engine::ComponentRef<engine::Text> textStartButton;
    engine::ComponentRef<engine::Text> textTitleBanner;
    engine::ComponentRef<engine::Text> textNewCounter;
    engine::AssetPath mask;
    engine::AssetPath shadow;
    engine::ObjectRef objStartButton;
    engine::ObjectRef objBanners;
    engine::ObjectRef objNewCounter;
    engine::ComponentRef<CrossPromoPopup> popup;
    engine::ComponentRef<engine::Canvas> canvasSetOrder;
    bool setCanvasOrder = false;
    int canvasOrderFull = 2;
    int canvasOrderStandard = 0;
    engine::ObjectRef objBtnFacebook;
    engine::ObjectRef objBtnExit;
    engine::ObjectRef bannerGroup;       // parent of the banner buttons
    engine::TemplateRef bannerTemplate;  // one banner button
    float bannerSpacing = 20;            // canvas units between two banner buttons in the row
    float lockDuration = 0.7f;

    template <class V>
    void Fields(V& v) {
        v("textStartButton", textStartButton);
        v("textTitleBanner", textTitleBanner);
        v("textNewCounter", textNewCounter);
        v("mask", mask);
        v("shadow", shadow);
        v("objStartButton", objStartButton);
        v("objBanners", objBanners);
        v("objNewCounter", objNewCounter);
        v("popup", popup);
        v("canvasSetOrder", canvasSetOrder);
        v("setCanvasOrder", setCanvasOrder);
        v("canvasOrderFull", canvasOrderFull);
        v("canvasOrderStandard", canvasOrderStandard);
        v("objBtnFacebook", objBtnFacebook);
        v("objBtnExit", objBtnExit);
        v("bannerGroup", bannerGroup);
        v("bannerTemplate", bannerTemplate);
        v("bannerSpacing", bannerSpacing);
        v("lockDuration", lockDuration);
    }

    void Init(const Options& options);
    // A button for a banner whose picture is cached; false (nothing added) when it is not.
    bool AddBanner(std::string_view name, std::string_view link, const std::filesystem::path& path,
                   int index);
    void SetIndex(std::string_view name, int index, std::string_view link);
    void RemoveBanner(std::string_view name);
    void SetNumNew(int count);
    void OnClick(engine::SceneObject& clicked);
    void SetState(State state);
    void OnLocked();
    void LoadBanner(bool all);
    void UnloadBanner();
    SingleBanner LoadSingleBanner();
    // Does nothing: taps are locked by the timer alone.
    void Lock(bool) {}

    State state() const { return state_; }
    const std::vector<uiBanner>& banners() const { return banners_; }
    const std::string& selectedLink() const { return selectedLink_; }
    float lockCounter() const { return lockCounter_; }
    int numNew() const { return numNew_; }
    engine::TexturePtr maskTexture() const;
    engine::TexturePtr shadowTexture() const;

  protected:
    void Update() override;

  private:
    void Wire(const engine::ObjectRef& button);
    void ShowStartButton(bool show);
    void PlaceStartButton();
    void ArrangeBanners();
    bool PopupVisible() const;
    void OpenOrGate(const std::string& link);

    std::vector<uiBanner> banners_;
    State state_ = State::hide;
    std::string selectedLink_;
    float counterStartButton_ = 0;
    engine::Vec2 posStartButton_{0, 0};
    Options options_;
    float lockCounter_ = 0;
    int numNew_ = 0;
    bool wired_ = false;
};

}  // namespace game::CrossPromo
