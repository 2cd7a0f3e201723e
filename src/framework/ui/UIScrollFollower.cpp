/*
 * Passes the mouse wheel on to scroll handlers behind the front-most element, and measures where
 * the focused entry lies against the viewport. Both jobs start from Scroll() and keep nothing
 * between frames, so a derived class calls them in each Update and turns the placement into
 * movement scaled by FrameTime().
 */
#include "framework/ui/UIScrollFollower.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/EngineAccess.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/RectTransform.h"

namespace framework {

engine::ScrollRect* UIScrollFollower::Scroll() const {
    if (engine::ScrollRect* scroll = m_ScrollRect.get())
        return scroll;
    return GetComponent<engine::ScrollRect>();
}

// Unscaled time keeps the view moving at its normal speed while the game's time scale is slowed or
// zero. Without a time object the step is 0 and the view stands still.
float UIScrollFollower::FrameTime() const {
    const engine::Time* time = CurrentTime();
    return time ? static_cast<float>(time->unscaledDeltaTime()) : 0.0f;
}

namespace {

// The outermost canvas holding `object`: the one whose ray casts reach it.
const engine::SceneObject* RootCanvas(const engine::SceneObject& object) {
    // Overwritten at each canvas on the way up, so nested canvases resolve to the topmost one;
    // null when there is none.
    const engine::SceneObject* root = nullptr;
    for (const engine::SceneObject* o = &object; o != nullptr; o = o->parent())
        if (o->GetComponent<engine::Canvas>() != nullptr)
            root = o;
    return root;
}

}  // namespace

void UIScrollFollower::RelayWheel(bool horizontal) const {
    engine::Engine* e = CurrentEngine();
    engine::ScrollRect* scroll = Scroll();
    if (e == nullptr || scroll == nullptr)
        return;
    const engine::Vec2 wheel = e->input().mouseScrollDelta();
    // Only the requested axis decides whether to relay, but the handlers get the whole delta with
    // both axes.
    if (std::fabs(horizontal ? wheel.x : wheel.y) < k_MinimumWheel)
        return;
    engine::EventSystem& events = e->Service<engine::EventSystem>();
    const engine::Vec2 at = e->input().mousePosition();
    const std::vector<engine::RaycastResult> hits = events.RaycastAll(at);
    if (hits.empty())
        return;
    const engine::SceneObject* canvas = RootCanvas(scroll->object());
    // The input module has already sent the wheel up from the front-most hit; a handler is
    // scrolled once per wheel movement.
    std::vector<engine::SceneObject*> reached{
        engine::ui_events::GetEventHandler<engine::ScrollHandler>(hits.front().gameObject())};
    engine::PointerEventData data(&events);
    data.position = at;
    data.scrollDelta = wheel;
    for (const engine::RaycastResult& hit : hits) {
        engine::SceneObject* object = hit.gameObject();
        if (object == nullptr || RootCanvas(*object) != canvas)
            continue;
        engine::SceneObject* handler =
            engine::ui_events::GetEventHandler<engine::ScrollHandler>(object);
        // Several hits can share one handler, such as a row and its label in the same view; the
        // list lets it scroll once. The first entry may be null, which is harmless because null
        // handlers are skipped before the search.
        if (handler == nullptr ||
            std::find(reached.begin(), reached.end(), handler) != reached.end())
            continue;
        reached.push_back(handler);
        data.pointerCurrentRaycast = hit;
        engine::ui_events::Execute<engine::ScrollHandler>(
            handler, [&](engine::ScrollHandler& h) { h.OnScroll(data); });
    }
}

// Measures the whole entry under the content, not the focused element inside it, so a button
// nested in a row brings the full row into view.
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
    // A direct child needs no climb, and an element up to 10 levels below its entry is still
    // found. Focus outside the content runs out of parents and gives none.
    for (int i = 0; i < k_MaxClimb && element->parent() != &content->object(); ++i) {
        element = element->parent();
        if (element == nullptr)
            return std::nullopt;
    }
    // The loop also ends at its limit, where the element reached may still be too deep or
    // unrelated.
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
