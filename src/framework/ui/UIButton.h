#pragma once

// A menu button for gamepads: with explicit navigation it skips neighbours that are inactive or
// not interactable (following their own neighbours in the same direction), and a program-wide
// check can veto its submit:
//
//   {"type": "UIButton", "navigation": {"mode": "Explicit", "selectOnRight": "menu/next"}}
//   UIButton::SetGlobalSubmitHandler([](UIButton& b) { return !PopupOpen(); });

#include <functional>

#include "platform/ui/Button.h"

namespace framework {

class UIButton : public engine::Button {
    ENGINE_COMPONENT(UIButton)
  public:
    // Steps followed past unusable neighbours at most.
    static constexpr int k_MaxSkips = 100;

    using SubmitHandler = std::function<bool(UIButton&)>;
    // For the running engine; an empty handler lets every submit through.
    static void SetGlobalSubmitHandler(SubmitHandler handler);

    engine::Selectable* FindSelectableOnLeft() override;
    engine::Selectable* FindSelectableOnRight() override;
    engine::Selectable* FindSelectableOnUp() override;
    engine::Selectable* FindSelectableOnDown() override;
    void OnSubmit(engine::BaseEventData& eventData) override;

  private:
    enum class Direction { Left, Right, Up, Down };
    engine::Selectable* Explicit(Direction direction);
};

}  // namespace framework
