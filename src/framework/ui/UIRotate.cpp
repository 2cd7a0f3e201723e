/*
 * Multiplies a small turn onto the target's local rotation each frame, so it adds to the rotation
 * already there.
 */
#include "framework/ui/UIRotate.h"

#include "framework/EngineAccess.h"
#include "platform/SceneObject.h"

namespace framework {

void UIRotate::Update() {
    engine::SceneObject* target = m_Transform.get() ? m_Transform.get() : &object();
    const engine::Time* time = CurrentTime();
    if (time == nullptr)
        return;
    // At -180 degrees per second, a 0.02 s frame turns by -3.6 degrees.
    const float degrees = m_Speed * static_cast<float>(time->unscaledDeltaTime());
    engine::Transform& t = target->transform();
    t.SetLocalRotation(t.localRotation() * engine::QuatFromEuler({0, 0, degrees}));
}

}  // namespace framework
