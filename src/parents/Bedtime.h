#pragma once

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

class MinigameSleep;

// The daily play limit at work: counts today's play time, and once the limit is reached waits
// for the running action to end (at most `maxWaitSeconds`), then switches to the bedroom, where
// the puppy walks to its basket, yawns and falls asleep. The game is saved and the bedroom
// stays with the "see you tomorrow" picture, deaf to taps, until the next day or until a parent
// lifts the limit through the gate. A start on a day whose limit is used up goes straight there.
class Bedtime : public engine::Component {
    ENGINE_COMPONENT(Bedtime)
  public:
    enum class Phase { Playing, Waiting, GoingToBed, Walking, FallingAsleep, Asleep };

    float maxWaitSeconds = 60;
    float walkSeconds = 2.4f;
    float walkDistance = 0.5f;  // metres beside the basket the walk starts from
    float hopHeight = 0.15f;    // over the basket's rim
    float fallAsleepSeconds = 2.5f;
    engine::ObjectRef tomorrowScreen;  // the picture and the parents' button over the bedroom

    template <class V>
    void Fields(V& v) {
        v("maxWaitSeconds", maxWaitSeconds);
        v("walkSeconds", walkSeconds);
        v("walkDistance", walkDistance);
        v("hopHeight", hopHeight);
        v("fallAsleepSeconds", fallAsleepSeconds);
        v("tomorrowScreen", tomorrowScreen);
    }

    Phase phase() const { return phase_; }
    bool asleepForTheDay() const { return phase_ == Phase::Asleep; }
    // A parent passed the gate: no limit for the rest of today, and the puppy can be woken.
    void LiftForToday();

  protected:
    void Start() override;
    void Update() override;

  private:
    void Count(float dt, int today);
    bool ActionEnded();
    void GoToBed(bool walk);
    void BeginWalk();
    void Walk(float dt);
    void FallAsleep();
    void WakeUp(const char* why);
    void ShowScreen(bool shown);
    MinigameSleep* ActiveSleep() const;

    Phase phase_ = Phase::Playing;
    bool walk_ = false;
    float timer_ = 0;
    int sleepActiveFrames_ = 0;
    int savedMinute_ = -1;
    engine::Vec3 basket_{0, 0, 0};
    engine::Vec3 walkFrom_{0, 0, 0};
    engine::Quat restingRotation_{1, 0, 0, 0};
};

}  // namespace game
