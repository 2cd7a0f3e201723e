/*
 * Carries the camera from one placement to another over several frames. SetTarget only records the
 * destination and the length of the way; LateUpdate then has Step raise fadeCurrent_ from 0 to 1
 * and blend between currentTarget_ and nextTarget_, until ApplyTarget makes the destination
 * current. An empty nextTarget_ means that the camera rests. Placements are held by handles and
 * looked up again on use, because their objects can be destroyed in the meantime.
 */
#include "camera/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraTarget.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace game {

namespace {

constexpr const char* kDefaultTargetName = "CameraDefaultTarget";
constexpr const char* kMoveTargetName = "CameraMoveTarget";
constexpr const char* kTempTargetName = "TempTarget";

void Place(engine::Transform& to, const engine::Transform& from) {
    to.SetPosition(from.position());
    to.SetRotation(from.rotation());
}

}  // namespace

CameraControl* CameraControl::instance() {
    return engine::SingleInstance<CameraControl>::Find();
}

void CameraControl::Awake() {
    engine::SingleInstance<CameraControl>::Of(engine::Engine::Current()).Claim(*this);
}

void CameraControl::Start() {
    object().root()->SetKeepOnLoad(true);
    // A move asked for before the first frame (the first minigame's placement) goes on from
    // the camera's authored placement.
    const engine::Handle<CameraTarget> pending = nextTarget_;
    // Init clears nextTarget_ but leaves targetReached_ alone, so the restored move still reports
    // its arrival.
    Init();
    if (CameraTarget* next = pending.get()) {
        nextTarget_ = pending;
        distanceMultiplier_ =
            std::sqrt(glm::distance(transform().position(), next->transform().position()));
    }
}

void CameraControl::OnDestroy() {
    engine::SingleInstance<CameraControl>::Of(engine::Engine::Current()).Release(*this);
}

CameraTarget* CameraControl::MakePlacement(const char* name) {
    // Placements of an earlier Init are replaced.
    for (const auto& h : {defaultTarget_, moveTarget_, tempTarget_})
        if (CameraTarget* old = h.get(); old && old->object().name() == name)
            world().Destroy(old->object());
    engine::SceneObject& o = world().CreateObject(name);
    o.SetKeepOnLoad(true);
    Place(o.transform(), transform());
    return &o.AddComponent<CameraTarget>();
}

void CameraControl::Init() {
    defaultTarget_ = MakePlacement(kDefaultTargetName)->handle<CameraTarget>();
    moveTarget_ = MakePlacement(kMoveTargetName)->handle<CameraTarget>();
    tempTarget_ = MakePlacement(kTempTargetName)->handle<CameraTarget>();
    currentTarget_ = moveTarget_;
    nextTarget_.reset();
    fadeCurrent_ = 0;
}

void CameraControl::SetTarget(engine::SceneObject* obj, Callback targetReached) {
    // Stored before the early returns, so asking again for the destination of a running move
    // changes only its callback.
    targetReached_ = std::move(targetReached);
    if (!obj)
        return;
    CameraTarget* next = nextTarget_.get();
    CameraTarget* current = currentTarget_.get();
    if ((next && &next->object() == obj) || (current && &current->object() == obj))
        return;
    if (fadeCurrent_ > 0) {
        // Redirected mid-move: the new move starts where the camera is now.
        if (CameraTarget* temp = tempTarget_.get()) {
            // The in-between placement is frozen in the temporary target as the start of the new
            // blend; with the old start, the camera would jump back to where the first move began.
            Place(temp->transform(), transform());
            currentTarget_ = tempTarget_;
        }
        fadeCurrent_ = 0;
    }
    CameraTarget* target = obj->GetComponent<CameraTarget>();
    if (!target)
        return;
    nextTarget_ = target->handle<CameraTarget>();
    // Before Init has run there is no current placement, and the camera's own position stands in.
    const engine::Vec3 from =
        currentTarget_ ? currentTarget_->transform().position() : transform().position();
    // The square root makes long moves relatively quicker: 16 units give 4 and 64 units give 8, so
    // four times the way takes twice the time.
    distanceMultiplier_ = std::sqrt(glm::distance(from, target->transform().position()));
}

void CameraControl::SetTargetObject(engine::SceneObject* obj, Callback targetReached) {
    if (CameraControl* control = instance())
        control->SetTarget(obj, std::move(targetReached));
}

// Jumps to the placement and ends a running move. The callback is left to the caller: Step runs
// it, SkipFade does not.
void CameraControl::ApplyTarget(CameraTarget& target) {
    currentTarget_ = target.handle<CameraTarget>();
    nextTarget_.reset();
    fadeCurrent_ = 0;
    Place(transform(), target.transform());
}

void CameraControl::SkipFade() {
    if (CameraTarget* next = nextTarget_.get())
        ApplyTarget(*next);
}

bool CameraControl::TargetReached() const {
    return !nextTarget_;
}

bool CameraControl::IsTargetReached() {
    const CameraControl* control = instance();
    return !control || control->TargetReached();
}

void CameraControl::Overview() {
    // No callback is passed, so one still stored from an earlier move is dropped.
    if (CameraTarget* move = moveTarget_.get())
        SetTarget(&move->object());
}

bool CameraControl::IsInOverview() const {
    return currentTarget_ && currentTarget_ == moveTarget_ && !nextTarget_;
}

void CameraControl::LateUpdate() {
    // Pausing leaves fadeCurrent_ as it is, so a running move later goes on from the same point.
    if (paused)
        return;
    Step(engine::Engine::Current().time().deltaTime());
}

void CameraControl::Step(float dt) {
    CameraTarget* current = currentTarget_.get();
    CameraTarget* next = nextTarget_.get();
    if (!next) {
        // At rest the camera keeps following the position of its placement, but not its rotation.
        if (current)
            transform().SetPosition(current->transform().position());
        return;
    }
    // Arrival is handled one update after the blend has reached 1, so the full blend is set before
    // the callback runs.
    if (fadeCurrent_ >= 1) {
        ApplyTarget(*next);
        if (targetReached_) {
            // The callback may call SetTarget, which overwrites targetReached_; the copy keeps the
            // running function alive. ApplyTarget has to come first, or it would cancel a move
            // started by the callback.
            Callback callback = targetReached_;
            callback();
        }
        return;
    }
    // A move of no length ends at once.
    const float step = distanceMultiplier_ > 0 ? fadeSpeed * dt / distanceMultiplier_ : 1.0f;
    // With fadeSpeed 2, a distance of 16 and dt 0.1, the step is 2 * 0.1 / 4 = 0.05, so the move
    // takes 20 updates or 2 seconds.
    fadeCurrent_ = std::clamp(fadeCurrent_ + step, 0.0f, 1.0f);
    const engine::Transform& a = current ? current->transform() : next->transform();
    const engine::Transform& b = next->transform();
    transform().SetPosition(glm::mix(a.position(), b.position(), fadeCurrent_));
    engine::Quat to = b.rotation();
    // A quaternion and its negative are the same rotation, but blending between opposite signs
    // would turn the camera the long way.
    if (glm::dot(a.rotation(), to) < 0)
        to = -to;  // the shorter way round
    transform().SetRotation(glm::normalize(glm::lerp(a.rotation(), to, fadeCurrent_)));
}

}  // namespace game
