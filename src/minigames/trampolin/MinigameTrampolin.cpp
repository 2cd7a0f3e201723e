/*
 * Runs the bouncing puppy as a phase that grows from 0 to pi and whose sine lifts the dog, the
 * camera anchor and the height bars. FixedUpdate advances the phase; past pi, Land puts the dog
 * down and the flight waits in down2up, the one state in which a tap counts. When the landing clip
 * reports its end, OnBounceFinished picks the next height, offers or performs a trick and starts
 * the next flight. Swipes fill the offered row in the meantime, and OnGui draws from this state
 * without changing it.
 */
#include "minigames/trampolin/MinigameTrampolin.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraControl.h"
#include "dog/Dog.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "minigames/InventoryPanel.h"
#include "minigames/MinigameHost.h"
#include "minigames/MinigameSupport.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/GuiSystem.h"

namespace game {

using namespace minigame_support;

namespace {
constexpr float kPi = 3.1415927f;
// The sine peaks here, so this phase is the top of the flight.
constexpr float kHalfPi = 1.5707964f;
constexpr float kBarSlideSpeed = 3;
constexpr int kTopLevel = MinigameTrampolin::kLevels - 1;
// Ids that OnAnimationComplete receives. They differ from the names given to PlayAnimation, such
// as "trampolin_up2down", and the flight depends on them matching.
constexpr std::string_view kUpToDownClip = "edit_trampolin_idle_UpToDown";
constexpr std::string_view kDownToUpClip = "edit_trampolin_idle_DownToUp";
// The fill of the height bars per level, a quarter per level.
constexpr const char* kGestureNames[MinigameTrampolin::kGestureKinds] = {"up", "right", "down",
                                                                         "left"};
constexpr float kBarShare[MinigameTrampolin::kLevels] = {0.25f, 0.5f, 0.75f, 1.0f};

// A missing picture counts as 0 by 0, so the layout in Start still works without it.
engine::Vec2 SizeOf(const engine::TexturePtr& picture) {
    if (!picture)
        return {0, 0};
    return {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
}

// The results index the gesture pictures and kGestureNames. None gives -1, which equals no offered
// gesture and so counts as a wrong swipe.
int GestureOf(engine::SwipeDirection direction) {
    switch (direction) {
        case engine::SwipeDirection::Up:
            return 0;
        case engine::SwipeDirection::Right:
            return 1;
        case engine::SwipeDirection::Down:
            return 2;
        case engine::SwipeDirection::Left:
            return 3;
        case engine::SwipeDirection::None:
            break;
    }
    return -1;
}

// Returns null when the list has no entry for the index, so a short picture list leaves a gap in
// the row instead of reading past its end.
const engine::AssetPath* PictureAt(const std::vector<engine::AssetPath>& pictures, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < pictures.size()
               ? &pictures[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

// Reads a per-level table at the current height. A table too short for the level gives 0: without
// jumpHeight the puppy goes through its flight but does not rise.
float MinigameTrampolin::LevelValue(const std::vector<float>& values) const {
    const auto level = static_cast<std::size_t>(std::clamp(actJumpHeight, 0, kTopLevel));
    return level < values.size() ? values[level] : 0;
}

void MinigameTrampolin::Awake() {
    Init();
    // A speed table refused when the template was read would hold the puppy in the air for
    // good: each level without a positive speed flies once a second instead.
    jumpSpeed.resize(kLevels, 0);
    // The negated test also catches NaN. With pi as the speed the phase needs one second from 0 to
    // pi.
    for (float& speed : jumpSpeed)
        if (!(speed > 0))
            speed = kPi;
}

void MinigameTrampolin::Start() {
    InventoryPanel::Current().Show(false);
    objTrampolin = nullptr;
    if (engine::SceneObject* trampoline = world().Find("trampoline"))
        objTrampolin = trampoline->handle();

    const float W = GuiScaling::scaledWindowWidth();
    const float H = GuiScaling::scaledWindowHeight();
    const engine::Vec2 gesture =
        texGestures.empty() ? engine::Vec2{0, 0} : SizeOf(Picture(texGestures.front()));
    const engine::Vec2 help = SizeOf(Picture(texHelp));
    const engine::Vec2 bar = SizeOf(Picture(texBarBg));
    const engine::Vec2 symbol = SizeOf(Picture(texSymbol));
    const int n = std::max(1, gesturesPerTrick);

    // Taps count in the lower half of the screen only.
    rectClick = {0, H * 0.5f, W, H * 0.5f};
    rectSymbols.clear();
    // Centres the row of gestures. With W = 1024, three pictures 100 wide and a margin of 10, x
    // starts at (1024 - 300 - 20) / 2 = 352; the slots lie at 352, 462 and 572, and the last ends
    // at 672, again 352 from the edge.
    float x =
        (W - static_cast<float>(n) * gesture.x - symbolMargin * static_cast<float>(n - 1)) * 0.5f;
    for (int i = 0; i < n; ++i, x += gesture.x + symbolMargin)
        rectSymbols.push_back({x, (H - gesture.y) * 0.5f, gesture.x, gesture.y});
    rectHelp = {(W - help.x) * 0.5f, (H - help.y) * 0.5f, help.x, help.y};

    const std::string* names[kLevels] = {&cameraPosition, &cameraPosition2, &cameraPosition3,
                                         &cameraPosition4};
    // The start position of each anchor is kept because the camera's rise is added to it and
    // OnDestroy puts the anchor back there. A level with no name or no such object keeps a null
    // handle and is skipped later.
    for (int i = 0; i < kLevels; ++i) {
        cams[i] = nullptr;
        camPositions[i] = {0, 0, 0};
        if (engine::SceneObject* anchor = names[i]->empty() ? nullptr : world().Find(*names[i])) {
            cams[i] = anchor->handle();
            camPositions[i] = anchor->transform().position();
        }
    }

    // The second rect of each bar starts at H, just below the screen, and the bars slide up from
    // there.
    rectBgBars[0] =
        UIpos({0, H - bar.y, bar.x, bar.y}, {0, H, bar.x, bar.y}, kBarSlideSpeed, false);
    rectBgBars[1] = UIpos({W - bar.x, H - bar.y, bar.x, bar.y}, {W - bar.x, H, bar.x, bar.y},
                          kBarSlideSpeed, false);
    for (UIpos& b : rectBgBars)
        b.SetOnOff(true);
    const float xs[2] = {0, W - bar.x};
    // Indexes 0 and 1 are the top and bottom symbol of the left bar, 2 and 3 those of the right
    // one.
    for (int side = 0; side < 2; ++side) {
        barIcon[side * 2] = {xs[side] + offsetSymbolTop_x, H - bar.y + offsetSymbolTop_y, symbol.x,
                             symbol.y};
        barIcon[side * 2 + 1] = {xs[side] + offsetSymbolBottom_x, H - bar.y + offsetSymbolBottom_y,
                                 symbol.x, symbol.y};
    }

    actJumpProgress = 0;
    actJumpHeight = 0;
    state = FlightState::up;
    trickActive = trickCompleted = trickFailed = false;
    if (Dog* dog = TheDog())
        dog->PlayAnimation("trampolin_up", true);
    // The resting place must be read before the first step moves the dog, since each flight is
    // measured from it. The named object wins over the dog's own position.
    if (engine::SceneObject* rest = world().Find(dogPosition))
        nullPos = rest->transform().position();
    else if (Dog* dog = TheDog())
        nullPos = dog->transform().position();
}

void MinigameTrampolin::FixedUpdate() {
    Step(engine::Engine::Current().time().fixedDeltaTime());
}

// At a speed of pi and a dt of 0.02 the phase grows by about 0.063 per step, so a flight takes
// about 50 steps. The phase stands still in down2up until OnBounceFinished sets the state back to
// up.
void MinigameTrampolin::Step(float dt) {
    if (state == FlightState::down2up)
        return;
    actJumpProgress += dt * LevelValue(jumpSpeed);
    if (actJumpProgress > kPi) {
        Land();
        return;
    }
    // Testing for the state up makes the turn at the peak happen once per flight. This step leaves
    // the dog and the camera where they were; the next one moves them on.
    if (actJumpProgress > kHalfPi && state == FlightState::up) {
        state = FlightState::up2down;
        // A trick clip is running over the peak and the turning clip would cut it off. The flag
        // holds for one flight.
        if (skipUpToDown)
            skipUpToDown = false;
        else if (Dog* dog = TheDog())
            dog->PlayAnimation("trampolin_up2down", false);
        return;
    }
    // With a jumpHeight of 2 the puppy is 1 above its rest at a phase of pi / 6, 2 at pi / 2 and
    // back at 0 at pi.
    const float rise = std::sin(actJumpProgress);
    if (Dog* dog = TheDog())
        dog->transform().SetPosition(
            {nullPos.x, nullPos.y + rise * LevelValue(jumpHeight), nullPos.z});
    PlaceCameraAnchor();
}

// Moves the anchor of the current level only, always from its stored start, so the offsets do not
// add up over the steps.
void MinigameTrampolin::PlaceCameraAnchor() {
    const int level = std::clamp(actJumpHeight, 0, kTopLevel);
    if (engine::SceneObject* anchor = cams[level].get()) {
        const engine::Vec3 start = camPositions[level];
        anchor->transform().SetPosition(
            {start.x, start.y + std::sin(actJumpProgress) * LevelValue(camJumpHeight), start.z});
    }
}

// Ends the flight and opens the time for a tap. The height level stays as it was until
// OnBounceFinished, so the jump just flown is still the one in effect here.
void MinigameTrampolin::Land() {
    state = FlightState::down2up;
    // Must come before PlaceCameraAnchor below: the sine of 0 brings this level's anchor back to
    // its start.
    actJumpProgress = 0;
    // Each landing needs its own tap.
    wasClicked = false;
    if (Dog* dog = TheDog()) {
        dog->transform().SetPosition(nullPos);
        dog->PlayAnimation("trampolin_down2up", false);
    }
    PlaceCameraAnchor();
    if (engine::SceneObject* trampoline = objTrampolin.get())
        if (engine::Animation* animation = trampoline->GetComponent<engine::Animation>())
            animation->Play("bounce");
    if (!sndTrampolin.empty())
        PlayOneShot(GetComponent<engine::AudioSource>(), sndTrampolin);
}

void MinigameTrampolin::Update() {
    for (UIpos& bar : rectBgBars)
        bar.Update();
}

void MinigameTrampolin::OnFingerDown(const engine::FingerEvent& finger) {
    const MinigameHost& host = MinigameHost::Current();
    // Only the first finger counts, only during the landing, and not while the map or the help
    // covers the game. The tap itself is recorded in OnGetFocus, once the focus is granted.
    if (finger.fingerIndex != 0 || state != FlightState::down2up || host.IsMapVisible() ||
        host.IsHelpVisible() || !GuiScaling::IsFingerInScaledRect(finger.position, rectClick))
        return;
    FocusManager::RequestFocus(object(), FocusPriority::Dog);
}

void MinigameTrampolin::OnGetFocus() {
    if (FocusManager::GetFocusPriority() == FocusPriority::Dog) {
        wasClicked = true;
        if (!sndJumpGood.empty())
            PlayOneShot(GetComponent<engine::AudioSource>(), sndJumpGood);
    }
    // The focus is needed only to win the tap, so it is given back at once and the next tap can
    // ask for it again.
    FocusManager::ReleaseFocus(&object());
}

// A swipe answers the first slot that is still empty, right or wrong, and cannot be repeated.
// Swipes after the last slot is filled change nothing.
void MinigameTrampolin::OnSwipe(const engine::SwipeGesture& swipe) {
    engine::Trace::Event("trampolin_swipe",
                         {{"gesture", static_cast<std::int64_t>(GestureOf(swipe.direction))},
                          {"trickActive", trickActive}});
    if (!trickActive)
        return;
    const auto slot = std::find(gestureStates.begin(), gestureStates.end(), GestureState::empty);
    if (slot == gestureStates.end())
        return;
    const auto index = static_cast<std::size_t>(slot - gestureStates.begin());
    const bool right = GestureOf(swipe.direction) == trickGestures[index];
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (right) {
        *slot = GestureState::complete;
        // Depends on the last slot alone. If the first of three swipes was wrong and the other two
        // right, trickCompleted and trickFailed are both set: the height is kept, but no trick
        // follows.
        if (index + 1 == gestureStates.size())
            trickCompleted = true;
        if (!sndGestureGood.empty())
            PlayOneShot(source, sndGestureGood);
    } else {
        *slot = GestureState::wrong;
        trickFailed = true;
        if (!sndGestureBad.empty())
            PlayOneShot(source, sndGestureBad);
    }
}

// Draws a new row of gestures, in which the same one may come up more than once. trickGestures and
// gestureStates get the same length here, and OnSwipe and OnGui index both with one number.
void MinigameTrampolin::CreateTrick() {
    trickActive = true;
    trickCompleted = trickFailed = false;
    engine::Random& random = engine::Engine::Current().random();
    const int n = std::max(1, gesturesPerTrick);
    trickGestures.clear();
    for (int i = 0; i < n; ++i)
        trickGestures.push_back(random.Range(0, kGestureKinds));
    gestureStates.assign(static_cast<std::size_t>(n), GestureState::empty);
}

void MinigameTrampolin::OnAnimationComplete(std::string_view _id) {
    if (_id == kUpToDownClip) {
        if (Dog* dog = TheDog())
            dog->PlayAnimation("trampolin_down", true);
        // The phase is not touched: this state only follows the clip, and the landing comes from
        // the phase alone.
        state = FlightState::down;
    } else if (_id == kDownToUpClip) {
        OnBounceFinished();
    }
}

void MinigameTrampolin::OnBounceFinished() {
    const bool higher = wasClicked || trickCompleted;
    // Taking away 10 and clamping drops any level to the lowest: 2 - 10 = -8 becomes 0. At the top
    // 3 + 1 = 4 becomes 3, so a tap there keeps the height.
    actJumpHeight = std::clamp(higher ? actJumpHeight + 1 : actJumpHeight - 10, 0, kTopLevel);
    // Without an anchor for the new level the camera keeps its present target.
    if (engine::SceneObject* anchor = cams[actJumpHeight].get())
        CameraControl::SetTargetObject(anchor);
    wasClicked = false;
    Dog* dog = TheDog();
    if (actJumpHeight == kTopLevel) {
        // Whoever has reached the top once no longer needs the hint to tap.
        showHelp = false;
        if (trickActive && trickCompleted && !trickFailed) {
            // The end passed is one past the last trick: 4 tricks give the range 1 to 5 and the
            // clips "trampolin_1" to "trampolin_4".
            const int trick = engine::Engine::Current().random().Range(1, numAvailableTricks + 1);
            if (dog)
                dog->PlayAnimation("trampolin_" + std::to_string(trick), false);
            MinigameHost::Current().AddXP(xp, MinigameHost::XPType::fun);
            ++numActions;
            // trickCompleted stays set, so the landing after a trick keeps the top height even
            // without a tap; CreateTrick then clears it with the next row.
            trickActive = false;
            skipUpToDown = true;
            engine::Trace::Event("trampolin_trick", {{"trick", static_cast<std::int64_t>(trick)},
                                                     {"xp", static_cast<std::int64_t>(xp)}});
        } else {
            if (dog)
                dog->PlayAnimation("trampolin_up", true);
            CreateTrick();
        }
    } else {
        if (dog)
            dog->PlayAnimation("trampolin_up", true);
        trickActive = false;
    }
    // The trace gets the offered row as words, such as "up left up", or an empty text when there
    // is none.
    std::string offered;
    for (int gesture : trickActive ? trickGestures : std::vector<int>{})
        offered += std::string(offered.empty() ? "" : " ") + kGestureNames[gesture];
    engine::Trace::Event("trampolin_bounce",
                         {{"level", static_cast<std::int64_t>(actJumpHeight)}, {"trick", offered}});
    // Land has already set the phase to 0, so the next step lifts off from the rest position.
    state = FlightState::up;
}

void MinigameTrampolin::OnDecoMode(bool _decoActive) {
    Dog* dog = TheDog();
    // Decorating restarts the flight at the lowest height; leaving it stops the dog's clip.
    if (_decoActive) {
        actJumpProgress = 0;
        actJumpHeight = 0;
        state = FlightState::up;
        if (dog)
            dog->PlayAnimation("trampolin_up", true);
    } else if (dog) {
        dog->StopAnimation();
    }
}

void MinigameTrampolin::OnGui() {
    MinigameHost& host = MinigameHost::Current();
    host.DrawProgress(true, true);
    if (host.IsDecoModeActive())
        return;
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    GuiScaling::SetScaling(true);
    const engine::TexturePtr frame = Picture(texBarBg);
    const engine::TexturePtr fill = Picture(texBar);
    const engine::Vec2 fillSize = SizeOf(fill);
    const float rise = std::sin(actJumpProgress);
    // A fill 200 high at level 1 (share 0.5) shows 100 at the peak and 0 on the mat; floor keeps
    // it to whole units.
    const float f =
        std::floor(rise * fillSize.y * kBarShare[std::clamp(actJumpHeight, 0, kTopLevel)]);
    for (const UIpos& bar : rectBgBars) {
        const engine::Rect& at = bar.GetRect();
        gui.DrawTexture(at, frame);
        // Subtracting f from the bottom edge makes the fill grow upwards.
        if (f > 0)
            gui.DrawTexture(
                {at.x + offsetBar_x, at.y + offsetBar_y + fillSize.y - f, fillSize.x, f}, fill);
    }
    // The lit symbol marks the time in which a tap counts.
    const engine::TexturePtr light =
        Picture(state == FlightState::down2up ? texSymbol : texSymbolOff);
    gui.DrawTexture(barIcon[1], light);
    gui.DrawTexture(barIcon[3], light);
    if (showHelp && state == FlightState::down2up)
        gui.DrawTexture(rectHelp, Picture(texHelp));
    if (trickActive)
        for (std::size_t i = 0; i < gestureStates.size() && i < rectSymbols.size(); ++i) {
            const std::vector<engine::AssetPath>& set =
                gestureStates[i] == GestureState::complete ? texGesturesComplete
                : gestureStates[i] == GestureState::wrong  ? texGesturesWrong
                                                           : texGestures;
            if (const engine::AssetPath* picture = PictureAt(set, trickGestures[i]))
                gui.DrawTexture(rectSymbols[i], Picture(*picture));
        }
    GuiScaling::SetScaling(false);
}

bool MinigameTrampolin::StandardButtonsVisible() {
    const MinigameHost& host = MinigameHost::Current();
    return TheDog() && !host.IsMapVisible() && !host.IsHelpVisible();
}

bool MinigameTrampolin::IsInIdleState() {
    // The puppy must be at the lowest height and the camera at its target.
    return actJumpHeight == 0 && CameraControl::IsTargetReached();
}

void MinigameTrampolin::DeInit() {
    world().Destroy(object());
}

void MinigameTrampolin::OnDestroy() {
    // The anchors belong to the scene and not to this object, so they go back to where Start found
    // them. A handle whose object is gone gives null and is skipped.
    for (int i = 0; i < kLevels; ++i)
        if (engine::SceneObject* anchor = cams[i].get())
            anchor->transform().SetPosition(camPositions[i]);
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>())
        source->Stop();
}

}  // namespace game
