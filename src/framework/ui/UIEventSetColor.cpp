/*
 * Looks up the nearest screen manager from its own object upwards on each delivery and hands it
 * one fade per matching task, starting from the graphic's present colour.
 */
#include "framework/ui/UIEventSetColor.h"

#include "framework/ui/UIScreenManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace framework {

void UIEventSetColor::OnEvent(const EventArgs& args) {
    UIScreenManager* manager = nullptr;
    for (const engine::SceneObject* o = &object(); o != nullptr && !manager; o = o->parent())
        manager = o->GetComponent<UIScreenManager>();
    for (const Task& task : m_Tasks) {
        if (!ContainsType(task.type, args.type))
            continue;
        engine::Graphic* target = task.target.get();
        // Tested after a task has matched, so an event without a listening task logs nothing.
        if (manager == nullptr) {
            engine::Log::Warning("UIEventSetColor on " + object().name() +
                                 " has no screen manager above it");
            return;
        }
        if (target != nullptr)
            manager->FadeColor(target, target->color, task.color, task.duration);
    }
}

}  // namespace framework
