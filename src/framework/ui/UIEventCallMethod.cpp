/*
 * Invokes the calls of each task whose mask contains the delivered event, in authored order,
 * passing its own object along.
 */
#include "framework/ui/UIEventCallMethod.h"

#include "platform/SceneObject.h"

namespace framework {

void UIEventCallMethod::OnEvent(const EventArgs& args) {
    for (const Task& task : m_Tasks)
        if (ContainsType(task.type, args.type))
            for (const engine::PersistentCall& call : task.method)
                call.Invoke(object(), "UIEventCallMethod");
}

}  // namespace framework
