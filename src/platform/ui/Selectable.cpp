/*
 * Tracks hover, press and selection flags from events, derives one visual state from them and
 * tints the target graphic to match. Navigation events look for a neighbour, either a fixed one or
 * the best scored among the selectables registered with the canvas system, and ask the event
 * system to select it. The selection itself belongs to the event system; the flag here follows its
 * select and deselect events. Enabling registers the element for that search and disabling removes
 * it and resets its flags.
 */
#include "platform/ui/Selectable.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// Automatic (3) shares a bit with both axes, while Explicit (4) shares none, which is why callers
// handle Explicit first.
bool Allows(NavigationMode mode, NavigationMode axis) {
    return (static_cast<int>(mode) & static_cast<int>(axis)) != 0;
}

Color Scaled(Color c, float m) {
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

}  // namespace

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && EffectiveGroupState(object()).interactable;
}

// The order of the tests is the priority: a pressed element that is also selected and hovered
// shows Pressed, and one that cannot be used shows Disabled whatever its flags say.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable())
        return State::Disabled;
    if (pointerDown_ || pressedFlash_ > 0)
        return State::Pressed;
    if (hasSelection_)
        return State::Selected;
    if (pointerInside_)
        return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get())
        return g;
    return object().GetComponent<Graphic>();
}

void Selectable::Select() {
    // A request made while another selection is under way is dropped, not queued.
    if (EventSystem* events = EventSystem::Current(); events && !events->alreadySelecting())
        events->SetSelected(&object());
}

Selectable* Selectable::FindSelectableOnLeft() {
    // In explicit mode an unset neighbour gives null, with no search to fall back on; the other
    // three directions work alike.
    if (navigation.mode == NavigationMode::Explicit)
        return navigation.selectOnLeft.get();
    return Allows(navigation.mode, NavigationMode::Horizontal) ? FindSelectable({-1, 0}) : nullptr;
}

Selectable* Selectable::FindSelectableOnRight() {
    if (navigation.mode == NavigationMode::Explicit)
        return navigation.selectOnRight.get();
    return Allows(navigation.mode, NavigationMode::Horizontal) ? FindSelectable({1, 0}) : nullptr;
}

Selectable* Selectable::FindSelectableOnUp() {
    if (navigation.mode == NavigationMode::Explicit)
        return navigation.selectOnUp.get();
    return Allows(navigation.mode, NavigationMode::Vertical) ? FindSelectable({0, 1}) : nullptr;
}

Selectable* Selectable::FindSelectableOnDown() {
    if (navigation.mode == NavigationMode::Explicit)
        return navigation.selectOnDown.get();
    return Allows(navigation.mode, NavigationMode::Vertical) ? FindSelectable({0, -1}) : nullptr;
}

Selectable* Selectable::FindSelectable(Vec2 direction) {
    CanvasSystem* system = CanvasSystem::Current();
    const float length = std::hypot(direction.x, direction.y);
    if (!system || length <= 0)
        return nullptr;
    const Vec2 dir = direction / length;
    const Rect own = ContentRectOf(object());
    // The point where the direction leaves this element's rectangle.
    const Vec2 edgeDir = dir / std::max(std::abs(dir.x), std::abs(dir.y));
    const Vec2 start = own.center() + edgeDir * Vec2{own.width, own.height} * 0.5f;

    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* other : system->selectables()) {
        if (other == this || !other->IsInteractable() ||
            other->navigation.mode == NavigationMode::None)
            continue;
        const Vec2 toOther = ContentRectOf(other->object()).center() - start;
        const float ahead = dir.x * toOther.x + dir.y * toOther.y;
        // Drops what lies behind or level with the edge. It also keeps the division below from
        // zero, since a centre exactly on the start point has nothing ahead.
        if (ahead <= 0)
            continue;
        // Far away or off to the side scores low: the cosine divided by the distance.
        const float score = ahead / (toOther.x * toOther.x + toOther.y * toOther.y);
        // On a tie the one earlier in the list stays.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

void Selectable::SetExplicitNeighbours(Selectable* up, Selectable* down, Selectable* left,
                                       Selectable* right) {
    navigation.mode = NavigationMode::Explicit;
    auto set = [](ComponentRef<Selectable>& ref, Selectable* s) {
        // A null neighbour clears the reference, so navigation that way then stops.
        ref.object.target = s ? s->object().handle() : Handle<SceneObject>{};
    };
    set(navigation.selectOnUp, up);
    set(navigation.selectOnDown, down);
    set(navigation.selectOnLeft, left);
    set(navigation.selectOnRight, right);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable() && navigation.mode != NavigationMode::None)
        Select();
    // Set even when the element is not interactable; currentState hides it until interaction is
    // allowed again.
    pointerDown_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    ApplyTransition();
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // Without a usable target the event stays unused and the selection stays put. Only being
    // active is checked, so an explicit neighbour can be selected even when it is not
    // interactable.
    if (!target || !target->IsActive())
        return;
    eventData.Use();
    target->Select();
}

void Selectable::OnEnable() {
    if (CanvasSystem* system = CanvasSystem::Current())
        system->AddSelectable(*this);
    if (EventSystem* events = EventSystem::Current())
        hasSelection_ = events->currentSelected() == &object();
    ApplyTransition();
}

void Selectable::OnDisable() {
    if (CanvasSystem* system = CanvasSystem::Existing())
        system->RemoveSelectable(*this);
    // Hover or press left over from before would otherwise show again on the next enable.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    pressedFlash_ = 0;
    if (Graphic* g = graphic(); g && transition == SelectionTransition::ColorTint)
        g->SetTint(Color::White());
}

void Selectable::LateUpdate() {
    if (pressedFlash_ > 0)
        if (Engine* engine = Engine::TryCurrent())
            pressedFlash_ -= engine->time().unscaledDeltaTime();
    // Repeated each frame because the interactable flag and the canvas groups can change without
    // any call to this class's event methods.
    ApplyTransition();
}

void Selectable::FlashPressed(float seconds) {
    // A new flash replaces the time left of an earlier one and does not add to it.
    pressedFlash_ = seconds;
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    // With no transition the graphic keeps whatever tint it has.
    if (transition != SelectionTransition::ColorTint)
        return;
    Graphic* g = graphic();
    if (!g)
        return;
    Color tint = colors.normalColor;
    switch (currentState()) {
        case State::Normal:
            tint = colors.normalColor;
            break;
        case State::Highlighted:
            tint = colors.highlightedColor;
            break;
        case State::Pressed:
            tint = colors.pressedColor;
            break;
        case State::Selected:
            tint = colors.selectedColor;
            break;
        case State::Disabled:
            tint = colors.disabledColor;
            break;
    }
    // The multiplier scales alpha too, so a value of 0.5 also halves the opacity of the tint.
    g->SetTint(Scaled(tint, colors.colorMultiplier));
}

}  // namespace engine
