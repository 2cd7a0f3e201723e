/*
 * On Select, hands its text to the nearest screen manager at or above its object, resolving the
 * text anew each time; without a manager nothing happens.
 */
#include "framework/ui/UIEventSetTooltip.h"

#include "framework/ui/UIScreen.h"
#include "framework/ui/UIScreenManager.h"
#include "platform/SceneObject.h"

namespace framework {

void UIEventSetTooltip::OnEvent(const EventArgs& args) {
    if (args.type != UIEventType::Select)
        return;
    for (const engine::SceneObject* o = &object(); o != nullptr; o = o->parent())
        if (auto* manager = o->GetComponent<UIScreenManager>()) {
            manager->SetTooltip(m_Text.ToString());
            return;
        }
}

}  // namespace framework
