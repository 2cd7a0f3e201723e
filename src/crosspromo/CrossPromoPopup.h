#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "crosspromo/Options.h"
#include "platform/Component.h"
#include "platform/ui/Text.h"

namespace game::CrossPromo {

// The parent gate: a grown-up holds the gate button for five seconds (a counter shows what is
// left) before a link opens. Letting go starts the count again.
class CrossPromoPopup : public engine::Component {
    ENGINE_COMPONENT(CrossPromoPopup)
  public:
    static constexpr float timerLength = 5;

    engine::ComponentRef<engine::Text> textParentPopup;
    engine::ComponentRef<engine::Text> textParentButton;
    engine::ComponentRef<engine::Text> textCounter;
    engine::ObjectRef gateButton;   // pressing and releasing it call OnDown and OnUp
    engine::ObjectRef closeButton;  // optional

    template <class V>
    void Fields(V& v) {
        v("textParentPopup", textParentPopup);
        v("textParentButton", textParentButton);
        v("textCounter", textCounter);
        v("gateButton", gateButton);
        v("closeButton", closeButton);
    }

    void Init(const Options& options);
    void Show(std::string_view link);
    // The gate in front of something other than a link: `passed` runs once the hold is done.
    void ShowFor(std::function<void()> passed);
    void OnDown();
    void OnUp();
    // Shows the seconds left for `held` seconds of holding.
    void SetTime(float held);
    void Close();
    bool IsActive() const;

    float counter() const { return counter_; }
    bool down() const { return down_; }
    const std::string& link() const { return link_; }

  protected:
    void Update() override;

  private:
    std::string link_;
    std::function<void()> passed_;
    float counter_ = 0;
    bool down_ = false;
    double timeStart_ = 0;  // realtime seconds of the press
    bool wired_ = false;
};

}  // namespace game::CrossPromo
