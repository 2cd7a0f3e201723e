/*
 * Works out a camera's matrices and maps points between world, viewport and screen, then hands
 * drawing to the render service. Screen conversions go through viewport space, using the pixel
 * rectangle, which follows the target picture or else the current engine's screen. Projection and
 * its inverse share the same fallback settings and aspect, so a point taken to the viewport and
 * back agrees. Without a running engine or target the size is 0, and the conversions still give
 * finite defaults where they would divide by it.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/RenderService.h"

namespace engine {

namespace {

constexpr int kLargestPicture = 8192;

// Settings that would make the projection meaningless fall back to usable values.
float SaneFieldOfView(float degrees) {
    // NaN fails both comparisons, so it falls back to 60 as well.
    return degrees > 0.01f && degrees < 179.0f ? degrees : 60.0f;
}
float SaneNear(float nearPlane) {
    return nearPlane > 0 ? nearPlane : 0.01f;
}
float SaneFar(float nearPlane, float farPlane) {
    // A far plane at or before the near one would give the projection no depth range: near 0.3
    // with far 0.1 becomes 1000.3.
    return farPlane > nearPlane ? farPlane : nearPlane + 1000.0f;
}

float SaneOrthographicSize(float size) {
    return size > 0 && std::isfinite(size) ? size : 5.0f;
}

}  // namespace

Camera* Camera::main(const World& world) {
    for (SceneObject* object : world.FindAllWithTag(kMainCameraTag)) {
        if (!object->activeInHierarchy())
            continue;
        // An object may carry several cameras; the first enabled one wins, and if none is enabled
        // the search goes on to the next tagged object.
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->isActiveAndEnabled())
                return camera;
    }
    return nullptr;
}

Camera* Camera::main() {
    Engine* engine = Engine::TryCurrent();
    return engine ? main(engine->world()) : nullptr;
}

std::vector<Camera*> Camera::allCameras(const World& world) {
    std::vector<Camera*> cameras = world.FindObjectsOfType<Camera>();
    // The stable sort keeps cameras of equal depth in the order the world returned them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

int Camera::targetWidth() const {
    if (target_)
        return target_->width();
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->video().width() : 0;
}

int Camera::targetHeight() const {
    if (target_)
        return target_->height();
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->video().height() : 0;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth());
    const float h = static_cast<float>(targetHeight());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // Both edges are clamped, not the width, so a part hanging outside is cut off: x -0.25 with
    // width 0.5 on an 800 pixel target gives x 0 and 200 pixels.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect{x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
    if (aspectOverride_)
        return *aspectOverride_;
    const Rect r = pixelRect();
    // An empty rectangle, as without an engine, counts as square to avoid dividing by zero.
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // Written as a negated test so that NaN is refused too; an earlier override stays in force.
    if (!(aspect > 0) || !std::isfinite(aspect)) {
        Log::Warning("Camera on \"" + object().name() + "\": aspect " + std::to_string(aspect) +
                     " is not a positive number and is ignored");
        return;
    }
    aspectOverride_ = aspect;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Mat4 placement =
        glm::translate(Mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    // The object looks along +Z while the projection looks down -Z, so z is flipped after the
    // world is moved into the object's space. The object's scale plays no part.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(placement);
}

Mat4 Camera::projectionMatrix() const {
    const float nearPlane = SaneNear(nearClipPlane);
    if (orthographic) {
        const float h = SaneOrthographicSize(orthographicSize);
        const float w = h * aspect();
        return glm::ortho(-w, w, -h, h, nearPlane, SaneFar(nearPlane, farClipPlane));
    }
    return glm::perspective(glm::radians(SaneFieldOfView(fieldOfView)), aspect(), nearPlane,
                            SaneFar(nearPlane, farClipPlane));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
    const Vec4 clip = projectionMatrix() * view;
    float w = clip.w;
    // In perspective, w is the distance in front of the camera and reaches 0 in the camera's own
    // plane. It is kept a tiny step away from 0 with its sign, so points behind still come out
    // mirrored and with a negative z.
    if (std::abs(w) < 1e-7f)
        w = w < 0 ? -1e-7f : 1e-7f;
    return Vec3((clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Rect r = pixelRect();
    return Vec3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect r = pixelRect();
    // A rectangle without width has no meaningful position, so the middle is returned.
    const float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
    const float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
    return Vec3(vx, vy, screen.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    if (orthographic) {
        const float h = SaneOrthographicSize(orthographicSize);
        const Vec3 local((viewport.x * 2 - 1) * h * aspect(), (viewport.y * 2 - 1) * h, viewport.z);
        return transform().position() + transform().rotation() * local;
    }
    // Half the view's height at distance 1. At 60 degrees it is about 0.577, so viewport y 1 at
    // distance 10 lies about 5.77 above the axis, and y 0.5 lies on it.
    const float halfHeight = std::tan(glm::radians(SaneFieldOfView(fieldOfView)) * 0.5f);
    const float distance = viewport.z;
    const Vec3 local((viewport.x * 2 - 1) * halfHeight * aspect() * distance,
                     (viewport.y * 2 - 1) * halfHeight * distance, distance);
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // The near distance is above 0 after the fallback, so in perspective this point differs from
    // the camera's position and the difference gives a direction.
    const Vec3 onNear = ViewportToWorldPoint(Vec3(viewport, SaneNear(nearClipPlane)));
    if (orthographic)
        return Ray(onNear, transform().rotation() * Vec3(0, 0, 1));
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 v = ScreenToViewportPoint(Vec3(screen, 0));
    return ViewportPointToRay(Vec2(v.x, v.y));
}

bool Camera::Render() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Error("Camera on \"" + object().name() + "\" cannot draw: no engine is running");
        return false;
    }
    auto& service = engine->Service<RenderService>();
    if (target_)
        service.RenderToPicture(*this, *target_);
    else
        service.RequestScreenRender(*this);
    return true;
}

TexturePtr Camera::RenderToTexture(int width, int height, std::string name) {
    if (width <= 0 || height <= 0 || width > kLargestPicture || height > kLargestPicture) {
        Log::Error("Camera on \"" + object().name() + "\": cannot draw into a picture of " +
                   std::to_string(width) + " x " + std::to_string(height) + " pixels");
        return nullptr;
    }
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Error("Camera on \"" + object().name() + "\" cannot draw: no engine is running");
        return nullptr;
    }
    auto picture = std::make_shared<Texture>(std::move(name), width, height);
    // aspect() and pixelRect() follow target_, so the picture stands in as target while drawing:
    // 200 x 100 pixels give an aspect of 2 with a full rectangle and no override. The old target
    // is put back afterwards.
    TexturePtr previous = std::exchange(target_, picture);
    engine->Service<RenderService>().RenderToPicture(*this, *picture);
    target_ = std::move(previous);
    return picture;
}

}  // namespace engine
