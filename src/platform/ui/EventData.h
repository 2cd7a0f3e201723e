#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"

namespace engine {

class EventSystem;
class Graphic;
class SceneObject;

enum class MoveDirection { Left, Up, Right, Down, None };

// What a pointer ray cast hit: the graphic's object, front to back by `depth` (0 = frontmost).
struct RaycastResult {
    Handle<SceneObject> object;
    Handle<Graphic> graphic;
    int sortingOrder = 0;
    int depth = 0;
    Vec2 screenPosition{0, 0};  // canvas space
    SceneObject* gameObject() const { return object.get(); }
    bool isValid() const { return object.get() != nullptr; }
};

// Passed with every UI event. A handler that takes care of an event marks it used, which tells
// the sender (the input module) not to act on it further.
class BaseEventData {
  public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return eventSystem_; }
    // The object selected in the event system when the event was made.
    SceneObject* selectedObject() const;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

  private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// The state of one pointer (a finger, or the mouse as finger 0), kept by the event system from
// press to release. Positions are canvas space (touch space: origin bottom left).
class PointerEventData : public BaseEventData {
  public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};          // since the last event of this pointer
    Vec2 pressPosition{0, 0};  // where it went down
    Vec2 scrollDelta{0, 0};    // wheel movement for scroll events
    int clickCount = 0;        // 2 for a double click
    double clickTime = 0;      // unscaled time of the last press
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The object under the pointer that receives enter and exit, the one that received the
    // press (and will receive the click), the object hit when the press happened, the one being
    // dragged and the last one pressed.
    SceneObject* pointerEnter() const { return pointerEnter_.get(); }
    SceneObject* pointerPress() const { return pointerPress_.get(); }
    SceneObject* rawPointerPress() const { return rawPointerPress_.get(); }
    SceneObject* pointerDrag() const { return pointerDrag_.get(); }
    SceneObject* lastPress() const { return lastPress_.get(); }
    // Every object the pointer is in, from the innermost up to the root.
    std::vector<SceneObject*> hovered() const;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }

  private:
    friend class EventSystem;
    Handle<SceneObject> pointerEnter_;
    Handle<SceneObject> pointerPress_;
    Handle<SceneObject> rawPointerPress_;
    Handle<SceneObject> pointerDrag_;
    Handle<SceneObject> lastPress_;
    std::vector<Handle<SceneObject>> hovered_;
};

// A navigation step (from arrow keys, a gamepad's stick or d-pad).
class AxisEventData : public BaseEventData {
  public:
    using BaseEventData::BaseEventData;
    MoveDirection moveDir = MoveDirection::None;
    Vec2 moveVector{0, 0};
};

}  // namespace engine
