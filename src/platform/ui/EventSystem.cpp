/*
 * Turns pointer, scroll and navigation input into calls on the handler interfaces of scene
 * objects. Once a frame OnFrameStart runs the input module, which drives the Pointer, Send and
 * ProcessScroll methods. Pointer state lives in pointers_ by id from the first press or hover;
 * UpdateHit must refresh its position, delta and hit before HandleEnterExit and ProcessDrag read
 * them. Navigation events go to selected_ alone, while pointer events start at the frontmost hit
 * and may climb to an ancestor. Objects are stored as handles that can come back null, so targets
 * are looked up again between events.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/DefaultInputModule.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"

namespace engine {

using ui_events::Execute;
using ui_events::ExecuteHierarchy;
using ui_events::GetEventHandler;

namespace {

Handle<SceneObject> HandleOf(SceneObject* object) {
    return object ? object->handle() : Handle<SceneObject>{};
}

}  // namespace

SceneObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelected() : nullptr;
}

// Handles that no longer resolve are skipped, so the result can be shorter than hovered_ but holds
// no null.
std::vector<SceneObject*> PointerEventData::hovered() const {
    std::vector<SceneObject*> out;
    for (const auto& h : hovered_)
        if (SceneObject* o = h.get())
            out.push_back(o);
    return out;
}

EventSystem::EventSystem(Engine& engine) : engine_(&engine) {}
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Service<EventSystem>() : nullptr;
}

void EventSystem::SetFirstSelected(SceneObject* object) {
    firstSelected_ = HandleOf(object);
}

// A request made from inside a select or deselect handler is dropped, which keeps two changes from
// interleaving. Selecting the current object again sends nothing.
void EventSystem::SetSelected(SceneObject* object) {
    if (selecting_) {
        Log::Warning(
            "EventSystem: a selection change was asked for while one is being made; "
            "ignored");
        return;
    }
    SceneObject* old = selected_.get();
    if (object == old)
        return;
    selecting_ = true;
    BaseEventData data(this);
    Execute<DeselectHandler>(old, [&](DeselectHandler& h) { h.OnDeselect(data); });
    // Switched between the two events: deselect handlers still see the old object as
    // currentSelected(), select handlers already see the new one.
    selected_ = HandleOf(object);
    Execute<SelectHandler>(object, [&](SelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::SelectFirstIfNone() {
    if (currentSelected() || !firstSelected())
        return false;
    SetSelected(firstSelected());
    // Read back instead of assumed, because SetSelected may have ignored the request.
    return currentSelected() != nullptr;
}

// Only a module that was activated gets Deactivate. The new one is activated at the next frame
// start; passing null brings the default module back then.
void EventSystem::SetInputModule(std::unique_ptr<UiInputModule> module) {
    if (module_ && moduleActive_)
        module_->Deactivate(*this);
    module_ = std::move(module);
    moduleActive_ = false;
}

void EventSystem::OnFrameStart(Engine& engine) {
    if (!module_)
        module_ = std::make_unique<DefaultInputModule>(engine.input());
    if (!moduleActive_) {
        module_->Activate(*this);
        moduleActive_ = true;
    }
    module_->Process(*this);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 position) const {
    return engine_->Service<CanvasSystem>().RaycastAll(position);
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// A new entry starts at the given position, so the UpdateHit that follows computes a zero delta
// rather than a jump from the origin.
PointerEventData& EventSystem::PointerFor(int pointerId, Vec2 position, bool& created) {
    auto it = pointers_.find(pointerId);
    created = it == pointers_.end();
    if (created) {
        it = pointers_.emplace(pointerId, PointerEventData(this)).first;
        it->second.pointerId = pointerId;
        it->second.position = position;
    }
    return it->second;
}

// Clears the used flag left by the previous event, then takes the delta before overwriting the
// position: from (40, 10) to (45, 10) it is (5, 0). With nothing hit the raycast is blank and its
// object null.
void EventSystem::UpdateHit(PointerEventData& data, Vec2 position) {
    data.Reset();
    data.delta = position - data.position;
    data.position = position;
    const std::vector<RaycastResult> hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// Moves the pointer from its entered object to newEnter, sending exits innermost first and then
// enters up to, but not including, the nearest shared ancestor. A null newEnter exits everything.
// If the old object is gone, the remaining hovered objects are exited first and newEnter is then
// entered with its whole ancestor chain.
void EventSystem::HandleEnterExit(PointerEventData& data, SceneObject* newEnter) {
    if (!newEnter || !data.pointerEnter()) {
        // Innermost first: up from the entered object, then whatever was left behind (objects
        // moved elsewhere in the tree meanwhile).
        std::vector<Handle<SceneObject>> left = std::move(data.hovered_);
        data.hovered_.clear();
        // Exits an object only if it was entered, and removes it before calling its handlers, so
        // the two passes below cannot exit it twice.
        auto exit = [&](SceneObject* t) {
            auto it = std::find_if(left.begin(), left.end(),
                                   [t](const Handle<SceneObject>& h) { return h.get() == t; });
            if (it == left.end())
                return;
            left.erase(it);
            Execute<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.OnPointerExit(data); });
        };
        for (SceneObject* t = data.pointerEnter(); t; t = t->parent())
            exit(t);
        // Iterates over a copy, since exit erases from left.
        const std::vector<Handle<SceneObject>> rest = left;
        for (const auto& h : rest)
            if (SceneObject* t = h.get())
                exit(t);
        if (!newEnter) {
            data.pointerEnter_.reset();
            return;
        }
    }
    SceneObject* old = data.pointerEnter();
    if (old == newEnter)
        return;
    // Objects that contain both the old and the new target stay entered.
    SceneObject* common = nullptr;
    // If newEnter is itself an ancestor of the old target, it becomes the common object and
    // receives no second enter. Going from label C to label D, both under button B, exits C and
    // enters D while B stays entered.
    for (SceneObject* t = old; t; t = t->parent())
        if (t == newEnter || newEnter->IsDescendantOf(*t)) {
            common = t;
            break;
        }
    for (SceneObject* t = old; t && t != common; t = t->parent()) {
        Execute<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.OnPointerExit(data); });
        std::erase_if(data.hovered_, [t](const Handle<SceneObject>& h) { return h.get() == t; });
    }
    data.pointerEnter_ = HandleOf(newEnter);
    for (SceneObject* t = newEnter; t && t != common; t = t->parent()) {
        Execute<PointerEnterHandler>(t, [&](PointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered_.push_back(HandleOf(t));
    }
}

// Pressing inside the selected element keeps the selection; pressing elsewhere, or on nothing,
// clears it. Selecting the pressed element is left to its own handlers.
void EventSystem::DeselectIfSelectionChanged(SceneObject* pressedOver) {
    if (GetEventHandler<SelectHandler>(pressedOver) != currentSelected())
        SetSelected(nullptr);
}

void EventSystem::PointerDown(int pointerId, Vec2 position) {
    bool created = false;
    PointerEventData& data = PointerFor(pointerId, position, created);
    UpdateHit(data, position);
    SceneObject* over = data.pointerCurrentRaycast.gameObject();
    HandleEnterExit(data, over);

    data.eligibleForClick = true;
    // A press is not a movement, so the delta from UpdateHit is dropped.
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Done before the down handlers run, so a handler that selects its object does not have that
    // undone.
    DeselectIfSelectionChanged(over);
    SceneObject* pressed = ExecuteHierarchy<PointerDownHandler>(
        over, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // An element that handles clicks but not presses must still be recorded as pressed, or
    // PointerUp would find no match to click.
    if (!pressed)
        pressed = GetEventHandler<PointerClickHandler>(over);

    const double now = engine_->time().unscaledTime();
    // With doubleClickTime at 0.3, presses on one element at 1.0 s and 1.2 s give a count of 2; a
    // third at 1.6 s is 0.4 s later and starts again at 1.
    if (pressed && pressed == data.lastPress() && now - data.clickTime < doubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress_ = HandleOf(pressed);
    data.lastPress_ = HandleOf(pressed);
    data.rawPointerPress_ = HandleOf(over);
    data.pointerDrag_ = HandleOf(GetEventHandler<DragHandler>(over));
    // Sent after useDragThreshold was reset above, so a handler's change to it holds for this
    // press.
    Execute<InitializePotentialDragHandler>(
        data.pointerDrag(),
        [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// An unknown pointer is treated as hovering. Its later moves come through here, but without a
// press there is no drag target and ProcessDrag returns at once.
void EventSystem::PointerMove(int pointerId, Vec2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        PointerHover(pointerId, position);
        return;
    }
    PointerEventData& data = it->second;
    UpdateHit(data, position);
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject());
    ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag();
    if (!drag || (!data.IsPointerMoving() && !data.dragging))
        return;
    if (!data.dragging) {
        const Vec2 moved = data.position - data.pressPosition;
        // The distance counts from the press, not the last move: from (100, 100) to (106, 108) is
        // exactly 10 pixels, which begins a drag at the default threshold.
        if (data.useDragThreshold && std::hypot(moved.x, moved.y) < pixelDragThreshold)
            return;
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.IsPointerMoving())
        return;
    // Once a drag runs, the press is over: no click at the release.
    if (SceneObject* press = data.pointerPress(); press && press != drag) {
        Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress_.reset();
        data.rawPointerPress_.reset();
    }
    if (SceneObject* target = data.pointerDrag())
        Execute<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vec2 position, bool keepHover) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end())
        return;
    PointerEventData& data = it->second;
    UpdateHit(data, position);
    // The release may carry a last movement, which can still begin a drag and so cancel the click
    // below.
    ProcessDrag(data);
    SceneObject* over = data.pointerCurrentRaycast.gameObject();

    Execute<PointerUpHandler>(data.pointerPress(),
                              [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickTarget = GetEventHandler<PointerClickHandler>(over);
    SceneObject* press = data.pointerPress();
    // Click and drop exclude each other. The drop goes out while the drag state is intact, and
    // end-drag follows it.
    if (press && press == clickTarget && data.eligibleForClick) {
        Execute<PointerClickHandler>(press,
                                     [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag() && data.dragging) {
        ExecuteHierarchy<DropHandler>(over, [&](DropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress_.reset();
    data.rawPointerPress_.reset();
    if (data.pointerDrag() && data.dragging)
        Execute<EndDragHandler>(data.pointerDrag(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag_.reset();

    // Keeping the entry also keeps lastPress and clickTime, which the next press compares to count
    // a double click.
    if (keepHover) {
        HandleEnterExit(data, over);
        return;
    }
    HandleEnterExit(data, nullptr);
    pointers_.erase(pointerId);
}

void EventSystem::PointerHover(int pointerId, Vec2 position) {
    bool created = false;
    PointerEventData& data = PointerFor(pointerId, position, created);
    UpdateHit(data, position);
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject());
}

// Uses temporary event data, leaving followed pointers untouched. True means a scroll handler was
// found at the front hit or above it, whether or not it used the event.
bool EventSystem::ProcessScroll(Vec2 position, Vec2 delta) {
    const std::vector<RaycastResult> hits = RaycastAll(position);
    if (hits.empty())
        return false;
    PointerEventData data(this);
    data.position = position;
    data.scrollDelta = delta;
    data.pointerCurrentRaycast = hits.front();
    return ExecuteHierarchy<ScrollHandler>(hits.front().gameObject(),
                                           [&](ScrollHandler& h) { h.OnScroll(data); }) != nullptr;
}

// With nothing selected no handler runs and the result is false; the other Send methods behave
// alike.
bool EventSystem::SendUpdateSelected() {
    BaseEventData data(this);
    Execute<UpdateSelectedHandler>(currentSelected(),
                                   [&](UpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    return data.used();
}

bool EventSystem::SendMove(MoveDirection direction, Vec2 moveVector) {
    if (direction == MoveDirection::None)
        return false;
    AxisEventData data(this);
    data.moveDir = direction;
    data.moveVector = moveVector;
    Execute<MoveHandler>(currentSelected(), [&](MoveHandler& h) { h.OnMove(data); });
    return data.used();
}

bool EventSystem::SendSubmit() {
    BaseEventData data(this);
    Execute<SubmitHandler>(currentSelected(), [&](SubmitHandler& h) { h.OnSubmit(data); });
    return data.used();
}

bool EventSystem::SendCancel() {
    BaseEventData data(this);
    Execute<CancelHandler>(currentSelected(), [&](CancelHandler& h) { h.OnCancel(data); });
    return data.used();
}

}  // namespace engine
