#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/render/Physics.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

// The layer of objects that can be tapped (the dog among them).
constexpr int kClickLayerMask = 256;

// Hears "OnUserClick": a press and a release over the same object. The same click may arrive
// twice (a touch that is also reported as a mouse press).
class ClickReceiver {
  public:
    virtual ~ClickReceiver() = default;
    virtual void OnUserClick() = 0;
};

// Maps screen points to the objects under them and sends clicks to tapped objects.
class ClickRayCast : public engine::Component {
    ENGINE_COMPONENT(ClickRayCast)
  public:
    static constexpr float kMaxDistance = 100;
    // The mouse counts as this finger.
    static constexpr int kMouseFinger = 0;

    // The object under a point in touch space (pixels, origin bottom left), by a ray from the
    // main camera against the layers of `layerMask`: the parent of the object whose collider
    // was hit (clickable objects keep their colliders on a child; a collider on a root object
    // answers for itself), or null.
    static engine::SceneObject* GetObjectUnderPoint(int x, int y, int layerMask = kClickLayerMask);
    static engine::SceneObject* GetObjectUnderPoint(engine::World& world, int x, int y,
                                                    int layerMask = kClickLayerMask);
    // The hit of the last pick ray in the current engine.
    static std::optional<engine::RaycastHit> lastHit();
    // The object the mouse went down on.
    engine::SceneObject* downObject() const { return downObject_.get(); }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Handle<engine::SceneObject> downObject_;
    bool mouseDown_ = false;
    bool touchDown_ = false;
    engine::Handle<engine::SceneObject> touchDownObject_;
};

}  // namespace game
