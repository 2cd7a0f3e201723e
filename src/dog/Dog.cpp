#include "dog/Dog.h"

#include "dog/AnimationQueue.h"
#include "platform/SceneObject.h"

namespace game {

void Dog::Awake() {}
void Dog::Start() {}
void Dog::Update() {}
void Dog::PlayAnimation(std::string_view, bool) {}
void Dog::StopAnimation() {}
void Dog::SetState(DogState _state) {
    state = _state;
}
engine::SceneObject* Dog::GetBone(DogBone _id) const {
    return GetBone(_id, 0);
}
engine::SceneObject* Dog::GetBone(DogBone, int) const {
    return &object();
}
int Dog::GetBoneCount(DogBone) const {
    return 1;
}
void Dog::SetLoopSound(std::string_view, bool) {}
void Dog::Show(bool) {}
void Dog::Stop() {}
AnimationQueue* Dog::animationQueue() const {
    return animQueue.get();
}
void Dog::ResolveBones() {}

}  // namespace game
