#pragma once

#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/image/Texture.h"
#include "platform/render/Layers.h"
#include "platform/render/Ray.h"

namespace engine {

class World;

// A view of the scene (perspective, or orthographic with parallel rays) from its object's
// placement, looking along the object's
// forward (+Z) axis with +Y up. Screen points are in pixels with the origin at the bottom left
// (touch space); viewport points run from 0 to 1 over the camera's rectangle. The third
// component of a screen or viewport point is the distance in front of the camera.
class Camera : public Component {
    ENGINE_COMPONENT(Camera)
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // orthographic: half the view's height, in units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color clearColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = kEverythingMask;
    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth = 0;
    // The part of the screen or target it draws into, 0..1 from the bottom left.
    Rect rect{0, 0, 1, 1};

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("clearColor", clearColor);
        v("cullingMask", cullingMask);
        v("depth", depth);
        v("rect", rect);
    }

    // The enabled camera on an active object tagged "MainCamera"; null when there is none.
    static Camera* main(const World& world);
    static Camera* main();
    // Every enabled camera on an active object, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras(const World& world);

    // Width over height: the one set with SetAspect, otherwise the camera's pixel rectangle.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectOverride_.reset(); }

    // The size of what it draws into: the target picture when there is one, else the screen
    // (of the current engine; 0 without one).
    int targetWidth() const;
    int targetHeight() const;
    // The camera's rectangle in pixels of its target, origin bottom left.
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }

    void SetTargetTexture(TexturePtr target) { target_ = std::move(target); }
    const TexturePtr& targetTexture() const { return target_; }

    // Right-handed view space looking down -Z (as the projection expects).
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // From the camera's position through the point (its z is ignored).
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    // Draws once: into the target picture when one is set, otherwise the request is handed
    // to the screen renderer. False (with a log line) when there is no engine to draw with.
    bool Render();
    // Draws once into a new picture of this size (alpha 255, rows from the top) and returns
    // it; the camera's own target is untouched. Null (with a log line) for a size that is not
    // positive or larger than 8192.
    TexturePtr RenderToTexture(int width, int height, std::string name = "render");

  private:
    std::optional<float> aspectOverride_;
    TexturePtr target_;
};

}  // namespace engine
