#pragma once

#include <string_view>

namespace game {

// What the dog and its animations tell the active minigame. The minigame base implements it, and
// the minigame switch puts the active minigame into the engine's
// SingleInstance<DogEventListener>, where the dog finds it without knowing any minigame.
class DogEventListener {
  public:
    virtual ~DogEventListener() = default;
    // The animation set the dog plays when nothing else is queued.
    virtual std::string_view IdleAnimation() const = 0;
    // The dog became idle.
    virtual void OnIdleAnimation() = 0;
    virtual void OnActionStart() {}
    virtual void OnActionComplete() = 0;
    // The clip that just finished, as played (with "edit_" when the dog fell back to it).
    virtual void OnAnimationComplete(std::string_view /*_id*/) {}
};

// Events that only some minigames hear: a minigame class implements the ones it wants, and the
// dog's animation queue looks for them on the active minigame.
class GiftCollectedListener {
  public:
    virtual ~GiftCollectedListener() = default;
    virtual void OnGiftCollected() = 0;
};
class SleepInListener {
  public:
    virtual ~SleepInListener() = default;
    virtual void OnSleepIn() = 0;
};
class WakeUpListener {
  public:
    virtual ~WakeUpListener() = default;
    virtual void OnWakeUp() = 0;
};
class PosingListener {
  public:
    virtual ~PosingListener() = default;
    virtual void OnPosing() = 0;
};
class DanceFinishedListener {
  public:
    virtual ~DanceFinishedListener() = default;
    virtual void OnDanceFinished() = 0;
};
// A minigame (the garden) for which a pose or the end of a dance completes its action: the
// queue calls its OnActionComplete for those events.
class PoseAndDanceCompleteAction {
  public:
    virtual ~PoseAndDanceCompleteAction() = default;
};

}  // namespace game
