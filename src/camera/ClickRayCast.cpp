#include "camera/ClickRayCast.h"

namespace game {

std::optional<engine::RaycastHit> ClickRayCast::lastHit_;
engine::Handle<engine::SceneObject> ClickRayCast::downObject_;

engine::SceneObject* ClickRayCast::GetObjectUnderPoint(int, int, int) {
    return nullptr;
}
engine::SceneObject* ClickRayCast::GetObjectUnderPoint(engine::World&, int, int, int) {
    return nullptr;
}
void ClickRayCast::Update() {}
void ClickRayCast::OnDestroy() {}

}  // namespace game
