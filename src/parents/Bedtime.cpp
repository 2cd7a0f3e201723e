/*
 * Runs the daily play limit as a state machine that Update steps. Playing leads to Waiting and
 * GoingToBed, and from there to Asleep, either directly or through Walking and FallingAsleep; a
 * new day or a parent's lift leads back to Playing through WakeUp. The limit arithmetic lives in
 * DailyLimit, built anew where it is needed over the store's settings, so the short-lived
 * instances share one count. One timer_ serves the waiting, walking and falling-asleep phases and
 * is set to zero on entry to each.
 */
#include "parents/Bedtime.h"

#include <cmath>

#include "base/Minigames.h"
#include "core/Game.h"
#include "core/Help.h"
#include "core/Map.h"
#include "core/MinigameSwitcher.h"
#include "core/SavegameService.h"
#include "dog/Dog.h"
#include "minigames/IMinigame.h"
#include "minigames/sleep/MinigameSleep.h"
#include "parents/DailyLimit.h"
#include "parents/ParentSettingsStore.h"
#include "parents/ParentsCorner.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"

namespace game {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegreesPerRadian = 180 / kPi;
// With the default walk of 2.4 seconds the hop lasts from 0.96 to 1.8 seconds.
constexpr float kHopFrom = 0.4f;  // parts of the walk between which the puppy hops
constexpr float kHopTo = 0.75f;

const char* PhaseName(Bedtime::Phase phase) {
    switch (phase) {
        case Bedtime::Phase::Playing:
            return "playing";
        case Bedtime::Phase::Waiting:
            return "waiting";
        case Bedtime::Phase::GoingToBed:
            return "going";
        case Bedtime::Phase::Walking:
            return "walking";
        case Bedtime::Phase::FallingAsleep:
            return "falling";
        case Bedtime::Phase::Asleep:
            return "asleep";
    }
    return "";
}

void TraceBedtime(Bedtime::Phase phase, float playedSeconds) {
    engine::Trace::Event(
        "bedtime", {{"state", PhaseName(phase)}, {"played", static_cast<double>(playedSeconds)}});
}

ParentSettingsStore& Store() {
    return engine::Engine::Current().Service<ParentSettingsStore>();
}

MinigameSwitcher& Switcher() {
    return engine::Engine::Current().Service<MinigameSwitcher>();
}

}  // namespace

void Bedtime::Start() {
    ShowScreen(false);
    ParentSettingsStore& store = Store();
    DailyLimit limit(store.settings());
    const int today = store.Today();
    if (limit.StartDay(today))
        store.Save();
    // A day begun just now has a count of zero, so this holds only on a day already played.
    if (limit.Reached(today)) {
        engine::Log::Info("Today's play time is used up: the puppy sleeps until tomorrow");
        GoToBed(false);
    }
}

void Bedtime::Update() {
    ParentSettingsStore& store = Store();
    DailyLimit limit(store.settings());
    const int today = store.Today();
    const float dt = engine::Engine::Current().time().deltaTime();
    // Checked before the phases, so that a new day wakes the puppy at once and the switch below
    // already runs as Playing.
    if (limit.StartDay(today)) {
        store.Save();
        if (phase_ != Phase::Playing)
            WakeUp("newday");
    }
    switch (phase_) {
        case Phase::Playing:
            Count(dt, today);
            break;
        case Phase::Waiting:
            // A parent may have changed the limit meanwhile.
            if (!limit.Reached(today)) {
                phase_ = Phase::Playing;
                break;
            }
            timer_ += dt;
            // The time cap holds whatever ActionEnded says: even an open parents' corner delays
            // bedtime by no more than maxWaitSeconds.
            if (ActionEnded() || timer_ >= maxWaitSeconds)
                GoToBed(true);
            break;
        case Phase::GoingToBed:
            if (MinigameSleep* sleep = ActiveSleep()) {
                // Must be read before the next line overwrites the state.
                const bool waking = sleep->state == MinigameSleep::State::waitForWakeup;
                sleep->state = MinigameSleep::State::leave;
                sleep->logoPos.SetOnOff(false);
                if (!walk_) {
                    // Woken a moment ago in the bedroom, it lies down again where it is.
                    if (Dog* dog = Game::GetDog(); dog && waking) {
                        dog->StopAnimation();
                        dog->PlayAnimation("sleep_in", false);
                        dog->PlayAnimation("sleep_loop", true);
                    }
                    FallAsleep();
                } else if (!Switcher().waitForLoadLevel() && sleep->object().activeInHierarchy() &&
                           ++sleepActiveFrames_ >= 2) {
                    // The counter rises only on frames with loading over and the bedroom active;
                    // the walk starts on the second of them.
                    BeginWalk();
                }
            } else if (Switcher().minigameID() != Minigames::MinigameSleep &&
                       !Switcher().waitForLoadLevel()) {
                Switcher().SetMinigame(Minigames::MinigameSleep);
            }
            break;
        case Phase::Walking:
            Walk(dt);
            break;
        case Phase::FallingAsleep:
            timer_ += dt;
            if (timer_ >= fallAsleepSeconds)
                FallAsleep();
            break;
        case Phase::Asleep:
            // Nothing wakes the puppy today; should anything leave the bedroom, it goes back.
            if (MinigameSleep* sleep = ActiveSleep())
                sleep->state = MinigameSleep::State::leave;
            else if (!Switcher().waitForLoadLevel())
                GoToBed(false);
            break;
    }
}

// Runs only while Playing, so time spent waiting or asleep is not counted. With a limit of 15
// minutes, the first frame that brings the count to 900 seconds or more starts the wait.
void Bedtime::Count(float dt, int today) {
    ParentSettingsStore& store = Store();
    DailyLimit limit(store.settings());
    limit.AddPlay(today, dt);
    // The count reaches the file every minute, so that a game ended by force loses little.
    const int minute = static_cast<int>(store.settings().playedSeconds / 60);
    // Going from 59.9 to 60.1 seconds changes the minute from 0 to 1 and saves. The initial -1
    // means no minute is known yet, so the first frame only notes it.
    if (minute != savedMinute_) {
        if (savedMinute_ >= 0)
            store.Save();
        savedMinute_ = minute;
    }
    if (!limit.Reached(today))
        return;
    store.Save();
    phase_ = Phase::Waiting;
    timer_ = 0;
    TraceBedtime(phase_, store.settings().playedSeconds);
    engine::Log::Info("The daily play time is up: the puppy goes to bed when this action ends");
}

// The order of the tests matters: loading and an open corner hold bedtime back even in the bedroom
// or the dog selection, which otherwise count as ended without being idle.
bool Bedtime::ActionEnded() {
    MinigameSwitcher& switcher = Switcher();
    IMinigame* minigame = switcher.GetMinigame();
    if (!minigame)
        return true;
    if (switcher.waitForLoadLevel() || !switcher.IsMinigameReady(Minigames::MinigameUndef))
        return false;
    // A parent in the corner (or at its gate) finishes first.
    if (const ParentsCorner* corner = GetComponent<ParentsCorner>(); corner && corner->IsOpen())
        return false;
    if (minigame->id == Minigames::MinigameSleep || minigame->id == Minigames::MinigameDogSelection)
        return true;
    return minigame->IsInIdleState();
}

// Only sets up the phase; later updates do the switching. Resetting the frame counter makes each
// trip wait for the bedroom afresh.
void Bedtime::GoToBed(bool walk) {
    walk_ = walk;
    sleepActiveFrames_ = 0;
    phase_ = Phase::GoingToBed;
    TraceBedtime(phase_, Store().settings().playedSeconds);
    if (Map* map = Map::instance(); map && map->IsVisible())
        map->Show(false);
    if (Help* help = Help::instance(); help && help->IsVisible())
        help->Show(false);
    // Already in the bedroom, asleep or waking, it settles down where it is; from anywhere else
    // the next update switches to the bedroom.
    if (Switcher().minigameID() == Minigames::MinigameSleep)
        walk_ = false;
}

// Takes the puppy's present place and rotation as the goal, then moves it aside. It must therefore
// run while the puppy still rests in the basket, as Walk ends on these stored values.
void Bedtime::BeginWalk() {
    Dog* dog = Game::GetDog();
    if (!dog) {
        FallAsleep();
        return;
    }
    engine::Transform& at = dog->transform();
    basket_ = at.position();
    restingRotation_ = at.rotation();
    // From the puppy's right side of the basket towards it, facing the way it walks.
    walkFrom_ = basket_ + at.right() * walkDistance;
    at.SetPosition(walkFrom_);
    const engine::Vec3 way = basket_ - walkFrom_;
    // Height plays no part in the heading. With right() at (1, 0, 0), `way` is (-0.5, 0, 0), atan2
    // gives -90 degrees and the yaw is 90.
    const float yaw = -std::atan2(way.x, way.z) * kDegreesPerRadian;
    at.SetRotation(engine::QuatFromEuler({0, yaw, 0}));
    dog->StopAnimation();
    dog->PlayAnimation("garden_walk", true);
    timer_ = 0;
    phase_ = Phase::Walking;
    TraceBedtime(phase_, Store().settings().playedSeconds);
}

// Places the puppy by the elapsed share of the walk instead of adding steps, so it ends at the
// basket at any frame rate. A walkSeconds of zero or less finishes at once, and without a dog the
// phases still move on.
void Bedtime::Walk(float dt) {
    timer_ += dt;
    Dog* dog = Game::GetDog();
    const float t = walkSeconds > 0 ? std::min(1.0f, timer_ / walkSeconds) : 1.0f;
    if (dog) {
        // A hop over the basket's rim on the way in.
        const float hop = t > kHopFrom && t < kHopTo
                              ? hopHeight * std::sin((t - kHopFrom) / (kHopTo - kHopFrom) * kPi)
                              : 0.0f;
        // At t = 0.575, halfway through the hop, the sine is 1 and the puppy is the full hopHeight
        // up; at both ends it is 0, so the height does not jump.
        dog->transform().SetPosition(walkFrom_ + (basket_ - walkFrom_) * t +
                                     engine::Vec3(0, hop, 0));
    }
    if (t < 1)
        return;
    if (dog) {
        dog->transform().SetRotation(restingRotation_);
        dog->StopAnimation();
        // Lying down begins with a big yawn.
        dog->PlayAnimation("sleep_in", false);
        dog->PlayAnimation("sleep_loop", true);
    }
    timer_ = 0;
    phase_ = Phase::FallingAsleep;
    TraceBedtime(phase_, Store().settings().playedSeconds);
}

// The common end of the ways to bed. The settings store is saved besides the game because it holds
// the played time.
void Bedtime::FallAsleep() {
    phase_ = Phase::Asleep;
    if (MinigameSleep* sleep = ActiveSleep()) {
        sleep->state = MinigameSleep::State::leave;
        sleep->logoPos.SetOnOff(false);
    }
    ShowScreen(true);
    engine::Engine::Current().Service<SavegameService>().Save();
    Store().Save();
    TraceBedtime(phase_, Store().settings().playedSeconds);
}

// The count stays as it is; Reached answers false for this date only, so the limit applies again
// tomorrow.
void Bedtime::LiftForToday() {
    ParentSettingsStore& store = Store();
    DailyLimit limit(store.settings());
    limit.LiftFor(store.Today());
    store.Save();
    engine::Log::Info("A parent lifted the daily play limit for today");
    WakeUp("lifted");
}

// `why` is traced in place of a phase name. Called during play, it leaves a running sleep minigame
// as it is.
void Bedtime::WakeUp(const char* why) {
    // Taken before phase_ changes; true in Waiting as well.
    const bool wasAsleep = phase_ != Phase::Playing;
    phase_ = Phase::Playing;
    ShowScreen(false);
    if (MinigameSleep* sleep = ActiveSleep(); sleep && wasAsleep) {
        sleep->state = MinigameSleep::State::undef;
        sleep->logoPos.SetOnOff(true);
    }
    engine::Trace::Event(
        "bedtime",
        {{"state", why}, {"played", static_cast<double>(Store().settings().playedSeconds)}});
}

void Bedtime::ShowScreen(bool shown) {
    if (engine::SceneObject* screen = tomorrowScreen.get())
        screen->SetActive(shown);
}

// Null both without a minigame and with a different one, since dynamic_cast passes null through.
MinigameSleep* Bedtime::ActiveSleep() const {
    return dynamic_cast<MinigameSleep*>(Switcher().GetMinigame());
}

}  // namespace game
