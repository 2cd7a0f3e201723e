/*
 * Presents a canvas group as the screen's visibility and input flag and passes the manager's
 * notifications on to the reactions below it. Without a group the getters report a visible,
 * interactable screen and the setters do nothing.
 */
#include "framework/ui/UIScreen.h"

#include <algorithm>

#include "framework/ui/AbstractUIEvent.h"
#include "framework/ui/UIScreenManager.h"
#include "platform/SceneObject.h"

namespace framework {

engine::CanvasGroup* UIScreen::Group() const {
    if (engine::CanvasGroup* group = m_CanvasGroup.get())
        return group;
    return GetComponent<engine::CanvasGroup>();
}

void UIScreen::Initialize(UIScreenManager& manager) {
    m_ScreenManager = manager.handle<UIScreenManager>();
    // Hidden and closed to input first, because the object is briefly active below.
    SetVisibility(0);
    SetInteractable(false);
    object().SetActive(true);
    object().SetActive(false);
}

void UIScreen::SetFocusRestoreElement(engine::SceneObject* element) {
    m_FocusRestoreElement = element ? element->handle() : engine::Handle<engine::SceneObject>{};
}

float UIScreen::visibility() const {
    const engine::CanvasGroup* group = Group();
    return group ? group->alpha : 1.0f;
}

void UIScreen::SetVisibility(float value) {
    if (engine::CanvasGroup* group = Group())
        group->alpha = std::clamp(value, 0.0f, 1.0f);
}

bool UIScreen::interactable() const {
    const engine::CanvasGroup* group = Group();
    return group == nullptr || group->interactable;
}

void UIScreen::SetInteractable(bool value) {
    if (engine::CanvasGroup* group = Group())
        group->interactable = value;
}

void UIScreen::Broadcast(void (*notify)(AbstractUIEvent&)) const {
    for (AbstractUIEvent* reaction : object().GetComponentsInChildren<AbstractUIEvent>(false))
        notify(*reaction);
}

}  // namespace framework
