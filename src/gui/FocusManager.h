// The game's GUI helpers (src/gui/): which element holds the pointer (focus arbitration), GUI
// scaling to the window, and placements that slide in and out. They include only the engine; the
// camera, items, dog, minigame and core folders build on them.
#pragma once

#include <optional>
#include <vector>

#include "gui/FocusObject.h"
#include "platform/Component.h"
#include "platform/EngineService.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

// Arbitration of the input: handlers request the focus during the frame, the best request wins
// at the end of the frame and its object hears "OnGetFocus" (FocusReceiver). While a focus is
// held or the system is locked, requests are dropped.
class FocusState : public engine::EngineService {
  public:
    explicit FocusState(engine::Engine& engine);
    ~FocusState() override;
    FocusState(const FocusState&) = delete;
    FocusState& operator=(const FocusState&) = delete;

    void RequestFocus(engine::SceneObject& obj, FocusPriority prio,
                      int zIndex = FocusObject::kNoZIndex);
    void ReleaseFocus(const engine::SceneObject* obj);
    bool IsFocusEmpty() const;
    FocusPriority GetFocusPriority() const;
    void Lock(bool lock);
    bool IsLocked() const { return locked_; }
    // The end-of-frame resolution.
    void Resolve();

    const std::optional<FocusObject>& currentFocus() const { return current_; }
    const std::vector<FocusObject>& requests() const { return objects_; }

  private:
    engine::Engine& engine_;
    std::optional<FocusObject> current_;
    std::vector<FocusObject> objects_;
    bool locked_ = false;
    bool unlock_ = false;
    int hook_ = 0;
};

// The scene component of the focus system and its static facade.
class FocusManager : public engine::Component {
    ENGINE_COMPONENT(FocusManager)
  public:
    static FocusState* state();
    static void RequestFocus(engine::SceneObject& obj, FocusPriority prio);
    static void RequestFocus(engine::SceneObject& obj, FocusPriority prio, int zIndex);
    // Null drops any focus; an object drops it only when that object holds it.
    static void ReleaseFocus(const engine::SceneObject* obj);
    static bool IsFocusEmpty();
    static FocusPriority GetFocusPriority();
    static void Lock(bool lock);
    static bool IsLocked();

  protected:
    void Awake() override;
};

}  // namespace game
