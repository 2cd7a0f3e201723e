#pragma once

#include <vector>

#include "platform/ui/EventHandlers.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A selectable that calls its click listeners when it is clicked (pressed and released on it)
// or submitted while selected, as long as it is interactable: first the calls authored in its
// "onClick" list (methods of components of the same file, see PersistentCall), then the
// listeners added in code.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
    ENGINE_COMPONENT(Button)
  public:
    std::vector<PersistentCall> clickCalls;

    template <class V>
    void Fields(V& v) {
        SelectableFields(v);
        v("onClick", clickCalls);
    }

    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks and shows the pressed look for a moment; marks the event used.
    void OnSubmit(BaseEventData& eventData) override;

  protected:
    // Checks that the authored calls' objects carry their components.
    void Awake() override;
    // Calls the click listeners when the button is active and interactable.
    void Press();
};

}  // namespace engine
