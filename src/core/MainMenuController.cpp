/*
 * Shows or hides the dog list through its canvas group and remembers the menu state.
 */
#include "core/MainMenuController.h"

#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

void MainMenuController::SwitchState(MenuState newState) {
    if (newState == state_)
        return;
    if (engine::SceneObject* group = _selectionGroup.get())
        if (auto* canvasGroup = group->GetComponent<engine::CanvasGroup>()) {
            // Only DogSelection shows the list. Alpha alone would leave an invisible list that
            // still catches clicks, so input is switched along with it.
            const bool shown = newState == MenuState::DogSelection;
            canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
            canvasGroup->blocksRaycasts = shown;
            canvasGroup->interactable = shown;
        }
    state_ = newState;
}

engine::Transform* MainMenuController::SelectionContainer() const {
    engine::SceneObject* group = _selectionGroup.get();
    return group ? &group->transform() : nullptr;
}

}  // namespace game
