/*
 * Both entry points share Apply: OnEvent runs it for the tasks that match the event, OnEnable for
 * those with the BeforeScreenEnter bit, without waiting for an event.
 */
#include "framework/ui/UIEventSetImage.h"

#include "framework/EngineAccess.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/image/TextureCache.h"

namespace framework {

void UIEventSetImage::Task::Apply() const {
    engine::Image* image = target.get();
    engine::Engine* e = CurrentEngine();
    if (image == nullptr || e == nullptr)
        return;
    // An empty path sets a null sprite instead of asking the texture cache for a file.
    image->SetSprite(sprite.empty() ? nullptr
                                    : e->Service<engine::TextureCache>().Load(sprite.path));
}

void UIEventSetImage::OnEnable() {
    for (const Task& task : m_Tasks)
        if (ContainsType(task.type, UIEventType::BeforeScreenEnter))
            task.Apply();
}

void UIEventSetImage::OnEvent(const EventArgs& args) {
    for (const Task& task : m_Tasks)
        if (ContainsType(task.type, args.type))
            task.Apply();
}

}  // namespace framework
