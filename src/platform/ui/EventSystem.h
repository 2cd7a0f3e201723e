#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/EngineService.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UiInputModule.h"

namespace engine {

class Engine;
class SceneObject;

// The engine service that routes input to the canvas UI. It keeps the selected object (the one
// that keys and gamepads act on) and the first-selected object, ray-casts pointers against the
// canvases (CanvasSystem::RaycastAll) and sends the UI events to the handler interfaces of
// EventHandlers.h on the objects hit: pointer enter and exit (to the hit object and its
// ancestors), down, up and click (a click only when the press and the release land on the same
// element), begin-drag, drag, end-drag and drop, scroll, and, to the selected object,
// update-selected, move, submit and cancel.
//
// Once a frame (at the start of the frame, after input) the input module runs; by default it is
// DefaultInputModule over the engine's input, and another module (gamepads, the framework's
// input devices) can take its place. Modules, and tests, drive the event system through the
// Pointer*, Send* and ProcessScroll entry points below. Pointer positions are canvas space
// (touch space: pixels, origin bottom left).
class EventSystem : public EngineService {
  public:
    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    // The service of the current engine (made on first use), or null without an engine.
    static EventSystem* Current();

    // --- selection
    SceneObject* currentSelected() const { return selected_.get(); }
    SceneObject* firstSelected() const { return firstSelected_.get(); }
    void SetFirstSelected(SceneObject* object);
    // Deselects the old object and selects the new one (null clears the selection). Ignored
    // while a selection change is being delivered; see alreadySelecting().
    void SetSelected(SceneObject* object);
    // True while the deselect and select events of a selection change are being delivered.
    bool alreadySelecting() const { return selecting_; }

    // --- settings
    bool sendNavigationEvents = true;  // move, submit and cancel from the input module
    float pixelDragThreshold = 10;     // pixels a press must move before a drag begins
    float doubleClickTime = 0.3f;      // seconds between presses that count as one more click

    // --- input modules
    void SetInputModule(std::unique_ptr<UiInputModule> module);
    UiInputModule* inputModule() const { return module_.get(); }

    // --- entry points for input modules
    // A pointer goes down, moves, or goes up at `position`. A pointer that leaves (a lifted
    // finger) also receives exit events; `keepHover` keeps a mouse pointer over what it hovers.
    void PointerDown(int pointerId, Vec2 position);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position, bool keepHover = false);
    // A pointer without a button (a mouse hovering): enter and exit only.
    void PointerHover(int pointerId, Vec2 position);
    // Scroll-wheel movement at `position`, delivered to the nearest scroll handler up the tree.
    bool ProcessScroll(Vec2 position, Vec2 delta);
    // Events to the selected object; each returns whether a handler used the event.
    bool SendUpdateSelected();
    bool SendMove(MoveDirection direction, Vec2 moveVector = {0, 0});
    bool SendSubmit();
    bool SendCancel();
    // Selects the first-selected object when nothing is selected; true when it did.
    bool SelectFirstIfNone();

    // The state of a pointer the event system follows, or null.
    const PointerEventData* pointer(int pointerId) const;
    // What lies under a canvas-space point, front to back.
    std::vector<RaycastResult> RaycastAll(Vec2 position) const;
    // Some canvas element takes the pointer at this canvas-space point.
    bool IsPointerOverUi(Vec2 position) const { return !RaycastAll(position).empty(); }

    void OnFrameStart(Engine&) override;

  private:
    PointerEventData& PointerFor(int pointerId, Vec2 position, bool& created);
    void UpdateHit(PointerEventData& data, Vec2 position);
    void HandleEnterExit(PointerEventData& data, SceneObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(SceneObject* pressedOver);

    Engine* engine_;
    Handle<SceneObject> selected_;
    Handle<SceneObject> firstSelected_;
    bool selecting_ = false;
    std::unique_ptr<UiInputModule> module_;
    bool moduleActive_ = false;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
