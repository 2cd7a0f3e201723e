#include "dog/AnimationQueue.h"

#include "dog/Dog.h"
#include "platform/animation/Animation.h"

namespace game {

void AnimationQueue::Awake() {}
void AnimationQueue::Update() {}
void AnimationQueue::SetDog(Dog* d) {
    dog_ = d ? d->handle<Dog>() : engine::Handle<Dog>{};
}
void AnimationQueue::AddAnimation(std::string_view, bool) {}
void AnimationQueue::StopAnimation() {}
void AnimationQueue::SkipAnimation() {}
bool AnimationQueue::OnAnimationEvent(const engine::AnimationEvent&) {
    return false;
}
void AnimationQueue::StartParticleEffect(std::string_view) {}
void AnimationQueue::SetSkippable() {
    currentSetSkipable = true;
}
void AnimationQueue::OnActionStart() {}
void AnimationQueue::OnActionComplete() {}
void AnimationQueue::OnGetGift() {}
void AnimationQueue::OnWakeUp() {}
void AnimationQueue::OnSleepIn() {}
void AnimationQueue::OnPosing() {}
void AnimationQueue::OnDanceFinished() {}
void AnimationQueue::OnPlaySound(std::string_view, float) {}
AnimationSet* AnimationQueue::FindSet(std::string_view) {
    return nullptr;
}
void AnimationQueue::PlaySet(AnimationSet&, bool) {}
void AnimationQueue::MoveOn() {}
engine::Animation* AnimationQueue::player() const {
    return GetComponent<engine::Animation>();
}
Dog* AnimationQueue::dog() const {
    return dog_.get();
}

}  // namespace game
