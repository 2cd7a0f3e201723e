#include "framework/ui/UIButton.h"

#include "framework/EngineState.h"
#include "platform/SceneObject.h"

namespace framework {

namespace {

struct SubmitHandlerState final : engine::EngineService {
    UIButton::SubmitHandler handler;
};

engine::Selectable* Neighbour(engine::Selectable& from, int direction) {
    const engine::Navigation& n = from.navigation;
    switch (direction) {
        case 0:
            return n.selectOnLeft.get();
        case 1:
            return n.selectOnRight.get();
        case 2:
            return n.selectOnUp.get();
        default:
            return n.selectOnDown.get();
    }
}

bool Usable(const engine::Selectable& s) {
    return s.object().activeInHierarchy() && s.IsInteractable();
}

}  // namespace

void UIButton::SetGlobalSubmitHandler(SubmitHandler handler) {
    if (SubmitHandlerState* state = CurrentState<SubmitHandlerState>())
        state->handler = std::move(handler);
}

engine::Selectable* UIButton::Explicit(Direction direction) {
    if (navigation.mode != engine::NavigationMode::Explicit)
        return nullptr;
    const int d = static_cast<int>(direction);
    engine::Selectable* reached = Neighbour(*this, d);
    // A chain that ends on nothing leaves the choice to the toolkit's search; one that is cut
    // off by the limit (a loop of unusable buttons) gives where it stopped.
    for (int skips = 0; reached != nullptr && !Usable(*reached) && skips < k_MaxSkips; ++skips)
        reached = Neighbour(*reached, d);
    return reached;
}

engine::Selectable* UIButton::FindSelectableOnLeft() {
    engine::Selectable* s = Explicit(Direction::Left);
    return s ? s : FindSelectable({-1, 0});
}

engine::Selectable* UIButton::FindSelectableOnRight() {
    engine::Selectable* s = Explicit(Direction::Right);
    return s ? s : FindSelectable({1, 0});
}

engine::Selectable* UIButton::FindSelectableOnUp() {
    engine::Selectable* s = Explicit(Direction::Up);
    return s ? s : FindSelectable({0, 1});
}

engine::Selectable* UIButton::FindSelectableOnDown() {
    engine::Selectable* s = Explicit(Direction::Down);
    return s ? s : FindSelectable({0, -1});
}

void UIButton::OnSubmit(engine::BaseEventData& eventData) {
    if (const SubmitHandlerState* state = FindCurrentState<SubmitHandlerState>();
        state && state->handler && !state->handler(*this))
        return;
    engine::Button::OnSubmit(eventData);
}

}  // namespace framework
