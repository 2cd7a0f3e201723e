/*
 * Ages the trail's points, drops the expired ones, adds a new one when due and only then checks
 * whether the trail has run out.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace engine {

void TrailRenderer::Clear() {
    points_.clear();
    lastAdded_.reset();
    hadPoints_ = false;
}

void TrailRenderer::Advance(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    for (Point& p : points_)
        p.age += seconds;
    const float life = std::max(time, 0.0f);
    std::erase_if(points_, [life](const Point& p) { return p.age >= life; });

    const Vec3 here = transform().position();
    // lastAdded_ outlives its point, so an object at rest adds no more points and its trail can
    // run out while still emitting.
    if (emitting && life > 0 &&
        (!lastAdded_ || glm::length(here - *lastAdded_) >= std::max(minVertexDistance, 0.0f))) {
        points_.push_back(Point{here, 0});
        lastAdded_ = here;
        hadPoints_ = true;
    }
    // hadPoints_ spares an object whose trail has not yet begun.
    if (autodestruct && hadPoints_ && points_.empty())
        object().world().Destroy(object());
}

void TrailRenderer::LateUpdate() {
    if (Engine* engine = Engine::TryCurrent())
        Advance(engine->time().deltaTime());
}

}  // namespace engine
