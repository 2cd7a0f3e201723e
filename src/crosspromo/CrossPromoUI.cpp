/*
 * Keeps the row of banner buttons and moves the panel between hidden, start button and full view.
 * Button taps arrive in OnClick, which checks the state, the gate and the lock timer before it
 * changes the state or opens a link; SetState then switches the objects and loads or drops the
 * pictures. Init has to come first, as it stores the options, clears old banners and wires the
 * fixed buttons. Changes to banners_ end in ArrangeBanners, which keeps list order and screen
 * order the same. Update runs the lock timer, the Escape key and the start button's slide.
 */
#include "crosspromo/CrossPromoUI.h"

#include <algorithm>

#include "crosspromo/BannerPicture.h"
#include "crosspromo/CrossPromo.h"
#include "crosspromo/CrossPromoBanner.h"
#include "crosspromo/CrossPromoPopup.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/image/TextureCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game::CrossPromo {

namespace {

void SetText(const engine::ComponentRef<engine::Text>& text, const std::string& value,
             const engine::AssetPath& font = {}) {
    if (!text)
        return;
    text->SetText(value);
    // An empty path keeps the font the text already has.
    if (!font.empty())
        text->font = font;
}

void SetActive(const engine::ObjectRef& ref, bool active) {
    if (engine::SceneObject* o = ref.get())
        o->SetActive(active);
}

engine::TexturePtr LoadAsset(const engine::AssetPath& path) {
    if (path.empty())
        return nullptr;
    return engine::Engine::Current().Service<engine::TextureCache>().Load(path.path);
}

}  // namespace

void CrossPromoUI::Init(const Options& options) {
    options_ = options;
    // The objects go before the list is cleared, because the list holds the handles needed to find
    // them.
    for (uiBanner& banner : banners_)
        if (engine::SceneObject* o = banner.obj.get())
            world().Destroy(*o);
    banners_.clear();
    ShowStartButton(false);
    SetActive(objBanners, false);
    if (popup)
        popup->Init(options);
    SetText(textStartButton, options.textStartButton, options.fontStartButton);
    SetText(textTitleBanner, options.textTitleBanner, options.fontTitleBanner);
    if (textNewCounter && !options.fontStartButtonCounter.empty())
        textNewCounter->font = options.fontStartButtonCounter;
    setCanvasOrder = options.setCanvasOrder;
    canvasOrderFull = options.canvasOrderFull;
    canvasOrderStandard = options.canvasOrderStandard;
    SetNumNew(0);
    // This position is the base to which PlaceStartButton adds its offset.
    if (engine::SceneObject* start = objStartButton.get())
        if (auto* rect = start->GetComponent<engine::RectTransform>())
            posStartButton_ = rect->anchoredPosition;
    counterStartButton_ = 0;
    lockCounter_ = 0;
    selectedLink_.clear();
    state_ = State::hide;
    // Init may run again for new options; wiring twice would run OnClick twice for one tap.
    if (!wired_) {
        wired_ = true;
        Wire(objStartButton);
        Wire(objBtnExit);
        Wire(objBtnFacebook);
    }
}

void CrossPromoUI::Wire(const engine::ObjectRef& ref) {
    engine::SceneObject* o = ref.get();
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr)
        return;
    // The target is looked up through its handle at the time of the tap, so a destroyed object is
    // skipped.
    button->onClick.AddListener([this, target = o->handle()] {
        if (engine::SceneObject* clicked = target.get())
            OnClick(*clicked);
    });
}

bool CrossPromoUI::AddBanner(std::string_view name, std::string_view link,
                             const std::filesystem::path& path, int index) {
    // Only the file's presence is checked here; the picture itself is read later by LoadBanner.
    if (!engine::files::Exists(path))
        return false;
    engine::SceneObject* group = bannerGroup.get();
    // A null result covers both an unset template and a failed Instantiate; either way nothing is
    // added to banners_.
    engine::SceneObject* made =
        bannerTemplate.empty()
            ? nullptr
            : engine::Engine::Current().loader().Instantiate(bannerTemplate.path, group);
    if (made == nullptr) {
        engine::Log::Error("CrossPromo: the banner template '" + bannerTemplate.path +
                           "' cannot be made");
        return false;
    }
    uiBanner banner;
    banner.name = std::string(name);
    banner.obj = made->handle();
    banner.path = path;
    banner.link = std::string(link);
    banner.index = index;
    // A template without this component still gives a working button, but LoadBanner then has no
    // image to fill.
    if (auto* parts = made->GetComponent<CrossPromoBanner>()) {
        parts->link = banner.link;
        banner.banner = parts->handle<CrossPromoBanner>();
    }
    made->SetName(banner.name);
    made->SetActive(true);
    if (auto* button = made->GetComponent<engine::Button>())
        button->onClick.AddListener([this, target = made->handle()] {
            if (engine::SceneObject* clicked = target.get())
                OnClick(*clicked);
        });
    banners_.push_back(std::move(banner));
    ArrangeBanners();
    // LoadBanner otherwise runs on entering the full state, so a banner added while the panel is
    // open needs its picture now.
    if (state_ == State::full)
        LoadBanner(true);
    return true;
}

void CrossPromoUI::SetIndex(std::string_view name, int index, std::string_view link) {
    // The loop does not stop at the first match, so entries sharing a name are all updated;
    // RemoveBanner erases just the first one.
    for (uiBanner& banner : banners_) {
        if (banner.name != name)
            continue;
        banner.index = index;
        // The link is held twice, here and on the button's component, and both must change
        // together; OnClick reads this one.
        banner.link = std::string(link);
        if (CrossPromoBanner* parts = banner.banner.get())
            parts->link = banner.link;
    }
    ArrangeBanners();
}

void CrossPromoUI::RemoveBanner(std::string_view name) {
    auto it = std::find_if(banners_.begin(), banners_.end(),
                           [&](const uiBanner& b) { return b.name == name; });
    if (it == banners_.end())
        return;
    if (engine::SceneObject* o = it->obj.get())
        world().Destroy(*o);
    banners_.erase(it);
    ArrangeBanners();
}

void CrossPromoUI::ArrangeBanners() {
    // The sort is stable, so banners with equal indexes keep their order and a newly added one
    // lands behind its equals.
    std::stable_sort(banners_.begin(), banners_.end(),
                     [](const uiBanner& a, const uiBanner& b) { return a.index < b.index; });
    float x = 0;
    for (std::size_t i = 0; i < banners_.size(); ++i) {
        engine::SceneObject* o = banners_[i].obj.get();
        if (o == nullptr)
            continue;
        o->SetSiblingIndex(static_cast<int>(i));
        if (auto* rect = o->GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition.x = x;
            x += rect->sizeDelta.x + bannerSpacing;
        }
    }
    // x ends one spacing too far, which is taken off again: three buttons 100 wide with spacing 20
    // sit at 0, 120 and 240, x ends at 360 and the group is 340 wide. With no banners, -20 is
    // raised to 0.
    if (engine::SceneObject* group = bannerGroup.get())
        if (auto* rect = group->GetComponent<engine::RectTransform>())
            rect->sizeDelta.x = std::max(0.0f, x - bannerSpacing);
}

void CrossPromoUI::SetNumNew(int count) {
    numNew_ = count;
    SetActive(objNewCounter, count > 0);
    if (textNewCounter)
        textNewCounter->SetText(std::to_string(count));
}

bool CrossPromoUI::PopupVisible() const {
    return popup && popup->IsActive();
}

// In parental mode the link goes only to the gate, and without a popup it is not opened at all.
// selectedLink_ records the request even if the gate is closed before the hold is done.
void CrossPromoUI::OpenOrGate(const std::string& link) {
    selectedLink_ = link;
    if (options_.parentalMode) {
        if (popup)
            popup->Show(link);
        return;
    }
    if (const CrossPromo* promo = CrossPromo::instance())
        promo->OpenLink(link);
}

void CrossPromoUI::OnClick(engine::SceneObject& clicked) {
    // While the gate is showing, taps on the exit, social-page and banner buttons behind it have
    // no effect.
    const bool usable = state_ == State::full && !PopupVisible();
    if (&clicked == objStartButton.get()) {
        if (state_ == State::start) {
            // With a host callback the panel stays in the start state until the host calls back,
            // possibly much later, hence the handle. Without one it opens at once.
            if (options_.requestFocusCallback)
                options_.requestFocusCallback([handle = handle<CrossPromoUI>()] {
                    if (CrossPromoUI* ui = handle.get())
                        ui->OnLocked();
                });
            else
                SetState(State::full);
        }
    } else if (&clicked == objBtnExit.get()) {
        // The lock timer is not consulted here, so the panel can be left right after it opens.
        if (usable) {
            if (options_.releaseFocusCallback)
                options_.releaseFocusCallback();
            SetState(State::start);
        }
    } else if (&clicked == objBtnFacebook.get()) {
        if (usable)
            OpenOrGate({});
    } else if (usable && lockCounter_ <= 0) {
        // The tapped object is matched by address against the row; an object found nowhere opens
        // nothing.
        for (const uiBanner& banner : banners_)
            if (banner.obj.get() == &clicked) {
                OpenOrGate(banner.link);
                break;
            }
    }
    // Reached for ignored taps too, because none of the branches above returns.
    if (options_.onButtonClickCallback)
        options_.onButtonClickCallback();
}

void CrossPromoUI::SetState(State state) {
    if (setCanvasOrder && canvasSetOrder)
        canvasSetOrder->sortingOrder = state == State::full ? canvasOrderFull : canvasOrderStandard;
    // Has to run before state_ is overwritten, since it compares the old state with the new one.
    // In fade mode the pictures stay loaded.
    if (state_ == State::full && state != State::full && !options_.fadeMode)
        UnloadBanner();
    state_ = state;
    if (state == State::start)
        ShowStartButton(true);
    else if (!options_.fadeMode)
        ShowStartButton(false);
    // In fade mode the start button is left active above when the state is not start, so that
    // Update can slide it out and then hide it.
    SetActive(objBanners, state == State::full);
    if (state == State::full) {
        LoadBanner(true);
        // The lock starts afresh on each call with the full state, even if the panel was already
        // open.
        lockCounter_ = lockDuration;
    }
    // The state's number indexes the name table, so start (1) is reported as "start"; the table
    // must follow the order of the enum.
    engine::Trace::Event("crosspromo",
                         {{"state", engine::EnumNames<State>::names[static_cast<int>(state)]},
                          {"buttons", static_cast<std::int64_t>(banners_.size())}});
}

void CrossPromoUI::OnLocked() {
    SetState(State::full);
}

void CrossPromoUI::ShowStartButton(bool show) {
    SetActive(objStartButton, show);
}

void CrossPromoUI::PlaceStartButton() {
    engine::SceneObject* start = objStartButton.get();
    auto* rect = start ? start->GetComponent<engine::RectTransform>() : nullptr;
    // The counter runs from 0 to 0.5 seconds: at 0 the button lies 200 units below its base, at
    // 0.25 it is 100 below, and at 0.5 it is in place.
    if (rect)
        rect->anchoredPosition =
            posStartButton_ + engine::Vec2(0, -200 + 400 * counterStartButton_);
}

void CrossPromoUI::LoadBanner(bool all) {
    if (!all)
        return;
    for (uiBanner& banner : banners_) {
        if (banner.loaded)
            continue;
        engine::TexturePtr picture;
        BannerPicture::Load(banner.path, picture);
        if (CrossPromoBanner* parts = banner.banner.get())
            if (parts->imgBanner)
                parts->imgBanner->SetSprite(picture);
        // Set whatever Load achieved, so a picture that cannot be read is not tried again until
        // UnloadBanner resets the flag.
        banner.loaded = true;
    }
}

void CrossPromoUI::UnloadBanner() {
    for (uiBanner& banner : banners_) {
        if (CrossPromoBanner* parts = banner.banner.get())
            if (parts->imgBanner)
                parts->imgBanner->SetSprite(nullptr);
        // Without this reset LoadBanner would skip the banner and the reopened panel would show no
        // picture.
        banner.loaded = false;
    }
}

SingleBanner CrossPromoUI::LoadSingleBanner() {
    // With no banners there is no index to draw, so the caller gets a default SingleBanner.
    if (banners_.empty())
        return {};
    const int pick = engine::Engine::Current().random().Range(0, static_cast<int>(banners_.size()));
    const uiBanner& banner = banners_[static_cast<std::size_t>(pick)];
    SingleBanner single{banner.name, nullptr, banner.link};
    // The picture is loaded separately from the panel's own, so this works in any state and leaves
    // `loaded` alone.
    BannerPicture::Load(banner.path, single.texture);
    return single;
}

engine::TexturePtr CrossPromoUI::maskTexture() const {
    return LoadAsset(mask);
}

engine::TexturePtr CrossPromoUI::shadowTexture() const {
    return LoadAsset(shadow);
}

void CrossPromoUI::Update() {
    engine::Engine& engine = engine::Engine::Current();
    const float dt = engine.time().deltaTime();
    if (state_ == State::full) {
        if (lockCounter_ > 0)
            lockCounter_ -= dt;
        // Escape closes the gate first and needs another press to leave the panel. Leaving goes
        // through OnClick, so the host's release callback runs as it does for a tap.
        if (engine.input().GetKeyDown(engine::Key::Escape)) {
            if (PopupVisible())
                popup->Close();
            else if (engine::SceneObject* exit = objBtnExit.get())
                OnClick(*exit);
        }
    }
    if (!options_.fadeMode)
        return;
    engine::SceneObject* start = objStartButton.get();
    if (state_ == State::start) {
        counterStartButton_ = std::min(timeFadeStartButton, counterStartButton_ + dt);
        PlaceStartButton();
    } else if (start && start->activeSelf()) {
        // The slide out mirrors the slide in; the button is deactivated only when the counter is
        // back at 0, which also ends this branch.
        counterStartButton_ = std::max(0.0f, counterStartButton_ - dt);
        PlaceStartButton();
        if (counterStartButton_ <= 0)
            ShowStartButton(false);
    }
}

}  // namespace game::CrossPromo
