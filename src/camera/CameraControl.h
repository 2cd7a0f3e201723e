#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class CameraTarget;

// Moves the main camera between placements: a straight move of the position and a blended
// turn, taking sqrt(distance) / fadeSpeed seconds; a move under way is redirected from where
// the camera is.
class CameraControl : public engine::Component {
    ENGINE_COMPONENT(CameraControl)
  public:
    using Callback = std::function<void()>;

    float fadeSpeed = 0.01f;

    template <class V>
    void Fields(V& v) {
        v("fadeSpeed", fadeSpeed);
    }

    // No camera update while paused (during a minigame's scene load).
    bool paused = false;

    // The camera controller of the current engine (the first one made), or null.
    static CameraControl* instance();

    // (Re)creates "CameraDefaultTarget", "CameraMoveTarget" and "TempTarget" at the camera's
    // placement and makes "CameraMoveTarget" current.
    void Init();
    // Starts a move to the placement on `obj`; the callback runs when it arrives.
    void SetTarget(engine::SceneObject* obj, Callback targetReached = {});
    // The same on the one controller; nothing without one.
    static void SetTargetObject(engine::SceneObject* obj, Callback targetReached = {});
    void ApplyTarget(CameraTarget& target);
    // Ends a running move at once, without its callback.
    void SkipFade();
    bool TargetReached() const;
    // No move is running (also true without a controller).
    static bool IsTargetReached();
    void Overview();
    bool IsInOverview() const;

    CameraTarget* currentTarget() const { return currentTarget_.get(); }
    CameraTarget* nextTarget() const { return nextTarget_.get(); }
    float fadeCurrent() const { return fadeCurrent_; }
    float distanceMultiplier() const { return distanceMultiplier_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    CameraTarget* MakePlacement(const char* name);
    void Step(float dt);

    engine::Handle<CameraTarget> defaultTarget_;
    engine::Handle<CameraTarget> moveTarget_;
    engine::Handle<CameraTarget> currentTarget_;
    engine::Handle<CameraTarget> nextTarget_;
    engine::Handle<CameraTarget> tempTarget_;
    float fadeCurrent_ = 0;
    float distanceMultiplier_ = 1;
    Callback targetReached_;
};

}  // namespace game
