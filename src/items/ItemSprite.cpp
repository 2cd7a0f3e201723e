/*
 * Moves a room item frame by frame: Update hands the frame time to Step, which either grows a
 * garden find in place or carries a thrown item along FlightPoint until counter reaches
 * flyDuration.
 */
#include "items/ItemSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"

namespace game {

void ItemSprite::Start() {
    object().root()->SetKeepOnLoad(true);
}

// The two halves meet only if zenith equals startPos.y + flyHeight: with start 0, flyHeight 2 and
// zenith 2, both give 2 at t = 0.5.
float ItemSprite::ArcHeight(float t) const {
    const float lift = std::sin(std::numbers::pi_v<float> * t);
    if (t <= 0.5f)
        return startPos.y + lift * flyHeight;
    return targetPos.y + lift * (zenith - targetPos.y);
}

engine::Vec3 ItemSprite::FlightPoint(float t) const {
    engine::Vec3 p = startPos + (targetPos - startPos) * t;
    p.y = ArcHeight(t);
    return p;
}

void ItemSprite::Step(float deltaTime) {
    if (gardenFind) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            // The picture faces -Z of its object: turn that side to the camera.
            const engine::Vec3 here = transform().position();
            const engine::Vec3 away = here - camera->transform().position();
            transform().LookAt(here + away);
        }
        // For a garden find counter is a scale factor, not seconds: at 2 per second, full size
        // takes half a second.
        if (counter < 1) {
            counter = std::min(1.0f, counter + 2 * deltaTime);
            transform().SetLocalScale(orgScaling * counter);
        }
        return;
    }
    if (counter >= flyDuration)
        return;
    counter = std::min(counter + deltaTime, flyDuration);
    const float t = flyDuration > 0 ? counter / flyDuration : 1.0f;
    transform().SetPosition(FlightPoint(t));
}

void ItemSprite::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

}  // namespace game
