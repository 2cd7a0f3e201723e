#include "framework/ui/UIScrollFollower.h"

#include "framework/EngineAccess.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace framework {

engine::ScrollRect* UIScrollFollower::Scroll() const {
    if (engine::ScrollRect* scroll = m_ScrollRect.get())
        return scroll;
    return GetComponent<engine::ScrollRect>();
}

float UIScrollFollower::FrameTime() const {
    const engine::Time* time = CurrentTime();
    return time ? static_cast<float>(time->unscaledDeltaTime()) : 0.0f;
}

std::optional<UIScrollFollower::Placement> UIScrollFollower::FocusedPlacement() const {
    engine::ScrollRect* scroll = Scroll();
    engine::Engine* e = CurrentEngine();
    if (scroll == nullptr || e == nullptr)
        return std::nullopt;
    engine::SceneObject* focused = e->Service<engine::EventSystem>().currentSelected();
    engine::RectTransform* content = scroll->content.get();
    if (focused == nullptr || content == nullptr)
        return std::nullopt;
    // Climb to the direct child of the content.
    engine::SceneObject* element = focused;
    for (int i = 0; i < k_MaxClimb && element->parent() != &content->object(); ++i) {
        element = element->parent();
        if (element == nullptr)
            return std::nullopt;
    }
    if (element->parent() != &content->object())
        return std::nullopt;
    const auto* elementRect = element->GetComponent<engine::RectTransform>();
    const engine::RectTransform* viewport = scroll->viewport.get();
    if (viewport == nullptr)
        viewport = scroll->GetComponent<engine::RectTransform>();
    if (elementRect == nullptr || viewport == nullptr)
        return std::nullopt;
    return Placement{elementRect->canvasRect(), viewport->canvasRect()};
}

}  // namespace framework
