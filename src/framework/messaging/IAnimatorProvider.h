#pragma once

// Something that owns an actor's animation controller (a character), for the tasks below it.

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace framework {

class IAnimatorProvider {
  public:
    virtual ~IAnimatorProvider() = default;
    virtual engine::Animator* animator() = 0;
    virtual const engine::AnimatorController* animatorController();
};

}  // namespace framework
