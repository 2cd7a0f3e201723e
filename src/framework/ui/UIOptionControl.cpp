/*
 * Holds an index into stringValues and shows its text between two buttons. Clicks and repeated pad
 * directions share one path: the button's listener calls Step, which clamps, and SetValueIndex
 * passes a real change on to ValueChanged. The listeners are added in Start, so the buttons do not
 * step before it.
 */
#include "framework/ui/UIOptionControl.h"

#include <algorithm>

#include "framework/input/GamePad.h"
#include "framework/ui/UIScreenManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventData.h"

namespace framework {

namespace {

UIScreenManager* NearestManager(const engine::SceneObject& object) {
    for (const engine::SceneObject* o = &object; o != nullptr; o = o->parent())
        if (auto* manager = o->GetComponent<UIScreenManager>())
            return manager;
    return nullptr;
}

}  // namespace

void UIOptionControl::Start() {
    AbstractUIEvent::Start();
    if (UIScreenManager* manager = NearestManager(object()))
        m_ScreenManager = manager->handle<UIScreenManager>();
    if (engine::Button* minus = m_MinusButton.get())
        minus->onClick.AddListener([this] { StepDown(); });
    if (engine::Button* plus = m_PlusButton.get())
        plus->onClick.AddListener([this] { StepUp(); });
    // Reports the authored index as well, so listeners added to onChanged before Start receive the
    // initial value if the control is enabled.
    ValueChanged();
}

void UIOptionControl::OnDestroy() {
    onChanged.RemoveAllListeners();
    m_ScreenManager.reset();
    AbstractUIEvent::OnDestroy();
}

void UIOptionControl::Step(int delta) {
    if (count() == 0)
        return;
    // With 11 values and index 10, a step of 1 is clamped back to 10, which SetValueIndex ignores,
    // so no sound plays at the end.
    SetValueIndex(std::clamp(m_ValueIndex + delta, 0, count() - 1));
}

// Stores the index without clamping it; a caller other than Step has to keep it within
// stringValues.
void UIOptionControl::SetValueIndex(int index) {
    if (index == m_ValueIndex)
        return;
    m_ValueIndex = index;
    ValueChanged();
}

void UIOptionControl::ValueChanged() {
    if (isActiveAndEnabled()) {
        onChanged.Invoke(*this);
        if (UIScreenManager* manager = m_ScreenManager.get()) {
            manager->PlayChangeSound();
            manager->FocusControl(&object());
        }
    }
    // Stands outside the enabled check, so a disabled control still shows its new value, only
    // without notification, sound or focus.
    UpdateDisplay();
}

void UIOptionControl::UpdateDisplay() {
    if (engine::Text* text = m_ValueText.get(); text && m_ValueIndex >= 0 && m_ValueIndex < count())
        text->text = stringValues[static_cast<std::size_t>(m_ValueIndex)];
    if (engine::Button* minus = m_MinusButton.get())
        minus->interactable = m_ValueIndex > 0;
    if (engine::Button* plus = m_PlusButton.get())
        plus->interactable = m_ValueIndex >= 0 && m_ValueIndex < count() - 1;
}

void UIOptionControl::OnEvent(const EventArgs& args) {
    switch (args.type) {
        case UIEventType::BeforeScreenEnter:
            UpdateDisplay();
            break;
        case UIEventType::Select:
        case UIEventType::Submit:
            m_IsSelected = true;
            break;
        case UIEventType::Deselect:
            m_IsSelected = false;
            break;
        default:
            break;
    }
}

void UIOptionControl::Update() {
    if (!m_IsSelected)
        return;
    // Goes through the buttons rather than calling Step, so pad input arrives at them as a submit
    // does.
    const GamePad::Results& pad = GamePad::results();
    engine::BaseEventData submit;
    if (pad.menuLeft.clickRepeat)
        if (engine::Button* minus = m_MinusButton.get())
            minus->OnSubmit(submit);
    if (pad.menuRight.clickRepeat)
        if (engine::Button* plus = m_PlusButton.get())
            plus->OnSubmit(submit);
}

}  // namespace framework
