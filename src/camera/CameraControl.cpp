#include "camera/CameraControl.h"

#include "camera/CameraTarget.h"

namespace game {

CameraControl* CameraControl::instance = nullptr;
bool CameraControl::paused = false;

void CameraControl::Awake() {}
void CameraControl::Start() {}
void CameraControl::OnDestroy() {}
void CameraControl::LateUpdate() {}
void CameraControl::Init() {}
void CameraControl::SetTarget(engine::SceneObject*, Callback) {}
void CameraControl::SetTargetObject(engine::SceneObject*, Callback) {}
void CameraControl::ApplyTarget(CameraTarget&) {}
void CameraControl::SkipFade() {}
bool CameraControl::TargetReached() const {
    return true;
}
bool CameraControl::IsTargetReached() {
    return true;
}
void CameraControl::Overview() {}
bool CameraControl::IsInOverview() const {
    return false;
}
CameraTarget* CameraControl::MakePlacement(const char*) {
    return nullptr;
}
void CameraControl::Step(float) {}

}  // namespace game
