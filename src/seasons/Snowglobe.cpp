/*
 * Drives the globe's snow from the device's acceleration. Awake claims the single instance, stores
 * a first acceleration and creates the rate; each FixedUpdate then turns the change since the last
 * reading into a shake value, steps the rate with it and hands the result to the particle system.
 */
#include "seasons/Snowglobe.h"

#include <algorithm>
#include <cmath>

#include "base/Calendar.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void Snowglobe::Awake() {
    engine::Engine& e = engine::Engine::Current();
    // The snow is part of the Christmas dressing only.
    if (e.Service<Calendar>().season() != Season::christmas ||
        !engine::SingleInstance<Snowglobe>::Of(e).Claim(*this)) {
        world().Destroy(object());
        return;
    }
    if (auto* particles = GetComponent<engine::ParticleSystem>())
        particles->SetEmissionEnabled(false);
    accOld_ = e.input().acceleration();
    rate_.emplace(tuning);
}

void Snowglobe::OnDestroy() {
    engine::SingleInstance<Snowglobe>::Of(engine::Engine::Current()).Release(*this);
}

void Snowglobe::FixedUpdate() {
    // Empty unless Awake ran to its end, so a globe that is being destroyed does nothing here.
    if (!rate_)
        return;
    engine::Engine& e = engine::Engine::Current();
    if (!object().parent())
        if (engine::Camera* camera = engine::Camera::main(world())) {
            // Read before the parent changes and written back as the local position, so the
            // authored position becomes the offset from the camera. Tried again each step until
            // there is a main camera.
            const engine::Vec3 at = transform().position();
            object().SetParent(&camera->object(), true);
            transform().SetLocalPosition(at);
        }
    const float dt = e.time().fixedDeltaTime();
    // Holding space stands in for a shake at the upper threshold.
    float shake = tuning.maxShakeDiff;
    if (!e.input().GetKey(engine::Key::Space)) {
        const engine::Vec3 acc = e.input().acceleration();
        const engine::Vec3 change = glm::abs(acc - accOld_);
        // A change of 0.02 within a step of 0.02 seconds gives 1 per second. A step of zero length
        // counts as no shake, which avoids the division.
        shake = dt > 0 ? std::max({change.x, change.y, change.z}) / dt : 0;
        accOld_ = acc;
    }
    const float emitted = rate_->Step(dt, shake);
    if (auto* particles = GetComponent<engine::ParticleSystem>()) {
        if (emitted > 0)
            particles->SetRateOverTime(emitted);
        particles->SetEmissionEnabled(emitted > 0);
    }
}

}  // namespace game
