/*
 * Sends clicks and submits through one guarded Press(), so listeners run only while the button is
 * active and interactable.
 */
#include "platform/ui/Button.h"

namespace engine {

namespace {
constexpr float kSubmitPressSeconds = 0.1f;
}

void Button::Press() {
    if (!IsActive() || !IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit(BaseEventData& eventData) {
    if (!IsActive() || !IsInteractable())
        return;
    // A refused submit returned above without using the event.
    eventData.Use();
    Press();
    FlashPressed(kSubmitPressSeconds);
}

}  // namespace engine
