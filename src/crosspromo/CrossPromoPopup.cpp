/*
 * Runs the hold-to-pass gate. Show or ShowFor opens it with a link or a callback, OnDown stamps
 * the start of the press, and Update turns the elapsed time into the counter until the hold is
 * long enough. It then closes the gate and runs the callback, or passes the link to CrossPromo.
 * Init attaches the button listeners, so it has to come before the first press.
 */
#include "crosspromo/CrossPromoPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crosspromo/CrossPromo.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"

namespace game::CrossPromo {

namespace {

void SetFont(const engine::ComponentRef<engine::Text>& text, const engine::AssetPath& font) {
    if (text && !font.empty())
        text->font = font;
}

}  // namespace

void CrossPromoPopup::Init(const Options& options) {
    if (textParentPopup)
        textParentPopup->SetText(options.textParentPopup);
    if (textParentButton)
        textParentButton->SetText(options.textParentButton);
    SetFont(textParentPopup, options.fontParentPopup);
    SetFont(textParentButton, options.fontParentButton);
    SetFont(textCounter, options.fontParentCounter);
    // Init can run again with new options; a second set of listeners would run each handler twice
    // per press.
    if (!wired_) {
        wired_ = true;
        if (engine::SceneObject* gate = gateButton.get()) {
            auto* trigger = gate->GetComponent<engine::EventTrigger>();
            if (trigger == nullptr)
                trigger = &gate->AddComponent<engine::EventTrigger>();
            trigger->On(engine::EventTriggerType::PointerDown).AddListener([this](auto&) {
                OnDown();
            });
            trigger->On(engine::EventTriggerType::PointerUp).AddListener([this](auto&) { OnUp(); });
        }
        if (engine::SceneObject* close = closeButton.get())
            if (auto* button = close->GetComponent<engine::Button>())
                button->onClick.AddListener([this] { Close(); });
    }
    Close();
}

void CrossPromoPopup::Show(std::string_view link) {
    SetTime(0);
    object().SetActive(true);
    link_ = std::string(link);
    // Update prefers passed_ to link_, so a callback left from an earlier ShowFor would swallow
    // this link.
    passed_ = {};
    down_ = false;
    engine::Trace::Event("parentgate", {{"link", link}});
}

void CrossPromoPopup::ShowFor(std::function<void()> passed) {
    SetTime(0);
    object().SetActive(true);
    link_.clear();
    passed_ = std::move(passed);
    down_ = false;
}

void CrossPromoPopup::OnDown() {
    down_ = true;
    timeStart_ = engine::Engine::Current().time().realtimeSinceStartup();
}

void CrossPromoPopup::OnUp() {
    down_ = false;
    SetTime(0);
}

void CrossPromoPopup::SetTime(float held) {
    // The cap lies 0.1 above timerLength so that counter_ can still reach the limit tested in
    // Update.
    counter_ = std::clamp(held, 0.0f, timerLength + 0.1f);
    // Rounded up: 1.2 seconds held leaves 3.8 and shows 4; 0 appears only once the full 5 are
    // reached.
    const int left = std::max(0, static_cast<int>(std::ceil(timerLength - counter_)));
    if (textCounter)
        textCounter->SetText(std::to_string(left));
}

void CrossPromoPopup::Close() {
    down_ = false;
    passed_ = {};
    object().SetActive(false);
}

bool CrossPromoPopup::IsActive() const {
    return object().activeInHierarchy();
}

void CrossPromoPopup::Update() {
    if (!down_)
        return;
    const double now = engine::Engine::Current().time().realtimeSinceStartup();
    SetTime(static_cast<float>(now - timeStart_));
    if (counter_ < timerLength)
        return;
    // Both targets are copied out before Close, which clears passed_. The gate closes before the
    // call, so a callback that opens it again is not undone.
    down_ = false;
    const std::string link = link_;
    const std::function<void()> passed = std::exchange(passed_, {});
    Close();
    if (passed) {
        passed();
        return;
    }
    if (const CrossPromo* promo = CrossPromo::instance())
        promo->OpenLink(link);
}

}  // namespace game::CrossPromo
