/*
 * Turns finger movement into stroking time and that time into stages, XP and the progress bar.
 * Update feeds the finger's drags to OnDrag and then calls Step, which adds time only in frames
 * where the stroke is active and the finger has moved. Focus starts a stroke and Stop ends it, but
 * the collected time survives a pause. Once the bar is full, Step waits for it to hide before it
 * asks for the switch to the care room.
 */
#include "minigames/stroke/MinigameStroke.h"

#include <algorithm>
#include <numeric>

#include "camera/CameraControl.h"
#include "dog/Dog.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "minigames/InventoryPanel.h"
#include "minigames/MinigameHost.h"
#include "minigames/MinigameSupport.h"
#include "minigames/stroke/StrokeBar.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/render/ParticleSystem.h"

namespace game {

using namespace minigame_support;

namespace {
constexpr int kStages = 3;
}

// A stage outside the list counts as 0 seconds. This covers -1 too, which becomes a huge number in
// the unsigned cast.
float MinigameStroke::StageDuration(int stage) const {
    return static_cast<std::size_t>(stage) < strokeStages.size()
               ? strokeStages[static_cast<std::size_t>(stage)].duration
               : 0;
}

void MinigameStroke::Awake() {
    Init();
    // This only reports the problem; Step checks the count again before it indexes the stages.
    if (strokeStages.size() < kStages)
        engine::Log::Error("MinigameStroke needs three stroke stages, it has " +
                           std::to_string(strokeStages.size()));
    if (!strokeParticleTemplate.empty())
        if (engine::SceneObject* effect = engine::Engine::Current().loader().Instantiate(
                strokeParticleTemplate.path, &object())) {
            strokeParticleInstance_ = effect->handle();
            if (engine::ParticleSystem* particles = strokeParticleSystem()) {
                // The system keeps running with emission off, so OnDrag only has to switch
                // emission. The start position is kept as the base for its sideways offset.
                particles->Play();
                particles->SetEmissionEnabled(false);
                strokeStartPos = particles->transform().localPosition();
            }
        }
    if (StrokeBar* bar = StrokeBar::instance())
        bar->Show(true, StrokeMode::stroke);
    // The full bar is the sum of the stages: durations of 2, 3 and 4 seconds give 9.
    maxStrokeDuration =
        std::accumulate(strokeStages.begin(), strokeStages.end(), 0.0f,
                        [](float sum, const StrokeStage& stage) { return sum + stage.duration; });
    restrokeCounter = timeToRestroke;
}

engine::ParticleSystem* MinigameStroke::strokeParticleSystem() const {
    return ParticlesOf(strokeParticleInstance_.get());
}

void MinigameStroke::Start() {
    FocusManager::RequestFocus(object(), FocusPriority::Dog);
    InventoryPanel::Current().Show(false);
    stageMax = 0;
}

void MinigameStroke::PlayStage(int stage) {
    // Recorded even when there is no dog or no such stage, so the progress logic does not depend
    // on the animation.
    strokeStage = stage;
    if (Dog* dog = TheDog(); dog && static_cast<std::size_t>(stage) < strokeStages.size())
        dog->PlayAnimation(strokeStages[static_cast<std::size_t>(stage)].animationLoop, true);
}

void MinigameStroke::OnGetFocus() {
    if (FocusManager::GetFocusPriority() != FocusPriority::Dog)
        return;
    strokeActive = true;
    PlayStage(0);
}

void MinigameStroke::OnDrag(const engine::DragGesture& drag) {
    const Dog* dog = TheDog();
    switch (drag.phase) {
        case engine::GesturePhase::Started:
            // Step counts the wait from Awake down, and it must drop below zero before a drag may
            // ask for the focus.
            if (dog && dog->IsUnderFinger(drag.position) && restrokeCounter < 0)
                FocusManager::RequestFocus(object(), FocusPriority::Dog);
            break;
        case engine::GesturePhase::Updated:
            if (!strokeActive)
                break;
            if (engine::ParticleSystem* particles = strokeParticleSystem()) {
                // The floor of 1 prevents a division by zero. In a window 800 wide, a finger at
                // 600 shifts the effect by 0.75 - 0.5 = 0.25, and one at the centre leaves it in
                // place.
                const float width = std::max(1.0f, GuiScaling::windowWidth());
                particles->transform().SetLocalPosition(
                    {strokeStartPos.x + (drag.position.x / width - 0.5f), strokeStartPos.y,
                     strokeStartPos.z});
                particles->SetEmissionEnabled(dog && dog->IsUnderFinger(drag.position));
            }
            fingerMoved = true;
            break;
        case engine::GesturePhase::Ended:
            Stop();
            break;
    }
}

void MinigameStroke::Stop() {
    if (engine::ParticleSystem* particles = strokeParticleSystem())
        particles->SetEmissionEnabled(false);
    // The focus is released only by an active stroke, so lifting the finger twice gives it up
    // once.
    if (strokeActive) {
        FocusManager::ReleaseFocus(&object());
        strokeActive = false;
    }
}

void MinigameStroke::Update() {
    // Drags come first so that movement counts in the same frame's Step.
    for (const engine::DragGesture& drag : finger_.Step(engine::Engine::Current().input()))
        OnDrag(drag);
    Step(engine::Engine::Current().time().deltaTime());
}

void MinigameStroke::FirstReach(int stage, const std::string& camera) {
    if (!camera.empty())
        if (engine::SceneObject* target = world().Find(camera))
            CameraControl::SetTargetObject(target);
    stageMax = stage;
    ++numActions;
    // Reaching a stage pays for the one just finished: stage 2 grants the XP at index 1. So
    // `stage` must be at least 1 and the entry before it must exist.
    MinigameHost::Current().AddXP(strokeStages[static_cast<std::size_t>(stage - 1)].xpBonus,
                                  MinigameHost::XPType::love);
}

void MinigameStroke::Step(float deltaTime) {
    restrokeCounter -= deltaTime;
    StrokeBar* bar = StrokeBar::instance();
    // Leaving waits until the bar has finished hiding, or happens at once if there is no bar.
    if (wantsToLeave && (!bar || bar->IsHidden())) {
        // Asked once: the switch replaces this minigame, but not necessarily within the frame.
        if (!leaveRequested_)
            MinigameHost::Current().SetMinigame(Minigames::MinigameStd);
        leaveRequested_ = true;
        return;
    }
    const bool threeStages = strokeStages.size() >= kStages;
    if (strokeActive && fingerMoved && threeStages) {
        strokeDuration += deltaTime;
        noStrokeDuration = 0;
        // Consumed each time, so a finger that rests without moving adds no time.
        fingerMoved = false;
        const float d0 = StageDuration(0);
        const float d1 = StageDuration(1);
        if (strokeDuration >= maxStrokeDuration) {
            ++numActions;
            Stop();
            wantsToLeave = true;
            MinigameHost::Current().AddXP(strokeStages[2].xpBonus, MinigameHost::XPType::love);
            // Clamped so that a long last frame still shows exactly a full bar.
            strokeDuration = maxStrokeDuration;
            if (bar)
                bar->Show(false);
            if (Dog* dog = TheDog())
                dog->PlayAnimation("idle", false);
        } else if (strokeStage <= 1) {
            // With stages of 2, 3 and 4 seconds, stage 1 starts at 2 and stage 2 at 5. After a
            // pause the stage is -1, so a total of 6 returns to the stage 2 loop, while `stageMax`
            // prevents a second reward.
            if (strokeDuration >= d0 + d1) {
                if (stageMax <= 1)
                    FirstReach(2, cameraPosition3);
                PlayStage(2);
            } else if (strokeStage == 1) {
                // stays at stage 1
            } else if (strokeDuration >= d0) {
                if (stageMax <= 0)
                    FirstReach(1, cameraPosition2);
                PlayStage(1);
            } else if (strokeStage == -1) {
                strokeActive = true;
                PlayStage(0);
            }
        }
    } else if (!wantsToLeave && strokeDuration > 0) {
        // The factor scales the pause: with a delay of 1 and a factor of 2 the dog goes idle after
        // half a second. Setting the stage to -1 makes this happen once per pause.
        noStrokeDuration += deltaTime * noStrokeFactor;
        if (noStrokeDuration >= noStrokeDelay && strokeStage >= 0) {
            strokeStage = -1;
            if (Dog* dog = TheDog())
                dog->PlayAnimation(idleAnimation, false);
        }
    }
    if (bar)
        bar->SetProgress(maxStrokeDuration > 0 ? strokeDuration / maxStrokeDuration : 0);
}

void MinigameStroke::OnGui() {
    MinigameHost::Current().DrawProgress(true, true);
}

bool MinigameStroke::StandardButtonsVisible() {
    const MinigameHost& host = MinigameHost::Current();
    // An active stroke counts even while the camera is still moving, since reaching a stage can
    // send it to a new target.
    return TheDog() && (CameraControl::IsTargetReached() || strokeActive) && !host.IsMapVisible() &&
           !host.IsHelpVisible();
}

void MinigameStroke::DeInit() {
    world().Destroy(object());
}

void MinigameStroke::OnDestroy() {
    // The bar is reached through its own instance, so it has to be hidden explicitly when this
    // minigame goes.
    if (StrokeBar* bar = StrokeBar::instance())
        bar->Show(false);
    if (engine::SceneObject* effect = strokeParticleInstance_.get())
        world().Destroy(*effect);
    engine::Trace::Event(
        "visit", {{"minigame", "MinigameStroke"},
                  {"actions", static_cast<std::int64_t>(numActions)},
                  {"xp", static_cast<std::int64_t>(MinigameHost::Current().GetAndResetTrackXP())}});
}

}  // namespace game
