/*
 * Resolves the localized text each time Apply runs; the label then keeps that string until the
 * next matching event or the next enabling writes it again.
 */
#include "framework/ui/UIEventSetText.h"

#include "platform/SceneObject.h"

namespace framework {

void UIEventSetText::Task::Apply() const {
    if (engine::Text* label = target.get())
        label->text = text.ToString();
}

void UIEventSetText::OnEnable() {
    for (const Task& task : m_Tasks)
        if (ContainsType(task.type, UIEventType::BeforeScreenEnter))
            task.Apply();
}

void UIEventSetText::OnEvent(const EventArgs& args) {
    for (const Task& task : m_Tasks)
        if (ContainsType(task.type, args.type))
            task.Apply();
}

}  // namespace framework
