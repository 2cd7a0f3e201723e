/*
 * Runs a button's click calls for both pointer clicks and submits. Both paths meet in Press, which
 * invokes the authored calls in list order and then the code listeners.
 */
#include "platform/ui/Button.h"

namespace engine {

namespace {

constexpr float kSubmitPressSeconds = 0.1f;

// Labels an authored call by its place in the list: index 0 gives "onClick/0".
std::string CallLabel(std::size_t index) {
    return "onClick/" + std::to_string(index);
}

}  // namespace

void Button::Awake() {
    Selectable::Awake();
    for (std::size_t i = 0; i < clickCalls.size(); ++i)
        clickCalls[i].Check(object(), CallLabel(i));
}

void Button::Press() {
    if (!IsActive() || !IsInteractable())
        return;
    // A call may destroy this button; the list is copied first.
    const std::vector<PersistentCall> calls = clickCalls;
    const SceneObject& owner = object();
    for (std::size_t i = 0; i < calls.size(); ++i)
        calls[i].Invoke(owner, CallLabel(i));
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit(BaseEventData& eventData) {
    // Checked here as well as in Press, because a refused submit must neither use up the event nor
    // flash the button.
    if (!IsActive() || !IsInteractable())
        return;
    eventData.Use();
    Press();
    FlashPressed(kSubmitPressSeconds);
}

}  // namespace engine
