/*
 * Records where an object has been as ageing points and draws them as a ribbon. Each late update
 * runs Advance, which ages, expires, adds and finally checks for self-destruction; AppendDrawItems
 * only reads the points, building a new mesh on each call.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Billboards.h"

namespace engine {

void TrailRenderer::Clear() {
    points_.clear();
    lastAdded_.reset();
    // Makes autodestruct wait for a new point, so clearing a trail does not destroy its object.
    hadPoints_ = false;
}

void TrailRenderer::Advance(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    for (Point& p : points_)
        p.age += seconds;
    const float life = std::max(time, 0.0f);
    // Expiry comes before adding, so a new point starts at age 0 and survives this step. A time of
    // zero or less removes every point.
    std::erase_if(points_, [life](const Point& p) { return p.age >= life; });

    const Vec3 here = transform().position();
    // lastAdded_ outlives the point it came from, so an object at rest adds nothing and its trail
    // can run out.
    if (emitting && life > 0 &&
        (!lastAdded_ || glm::length(here - *lastAdded_) >= std::max(minVertexDistance, 0.0f))) {
        points_.push_back(Point{here, 0});
        lastAdded_ = here;
        hadPoints_ = true;
    }
    if (autodestruct && hadPoints_ && points_.empty())
        object().world().Destroy(object());
}

void TrailRenderer::LateUpdate() {
    if (Engine* engine = Engine::TryCurrent())
        Advance(engine->time().deltaTime());
}

void TrailRenderer::AppendDrawItems(const DrawContext& context, std::vector<DrawItem>& out) const {
    if (points_.size() < 2)
        return;
    BillboardBuilder ribbon(context.cameraRotation);
    auto along = [&](const Point& p) {
        return time > 0 ? std::clamp(p.age / time, 0.0f, 1.0f) : 0.0f;
    };
    // With time 5, a point aged 2.5 gives t = 0.5: half width and half alpha at the default
    // settings. Neighbouring segments share the width at their common point, while each segment
    // takes a single colour from its newer end.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const float t = along(points_[i]);
        const Color c{startColor.r + (endColor.r - startColor.r) * t,
                      startColor.g + (endColor.g - startColor.g) * t,
                      startColor.b + (endColor.b - startColor.b) * t,
                      startColor.a + (endColor.a - startColor.a) * t};
        const float wa = startWidth + (endWidth - startWidth) * along(points_[i - 1]);
        const float wb = startWidth + (endWidth - startWidth) * t;
        ribbon.AddSegment(points_[i - 1].position, wa, points_[i].position, wb, c);
    }
    DrawItem& item = out.emplace_back();
    item.mesh = std::make_shared<const Mesh>(ribbon.Take());
    item.material = MakeDrawMaterial(context);
    // The trail's colours are already in the segments, so the material's tint is replaced by
    // white.
    item.material.baseColor = Color::White();
    item.material.lit = false;
    item.material.alpha = SurfaceAlpha::Blend;
    item.material.depthWrite = false;
    item.material.doubleSided = true;
    item.transient = true;
    item.sortingOrder = sortingOrder;
}

}  // namespace engine
