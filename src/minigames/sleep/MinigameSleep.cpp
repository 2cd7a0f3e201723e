/*
 * Runs the sleep screen: the logo slides in while the dog loops its sleeping animation under a
 * particle effect. A tap asks for focus, and gaining it moves the state from undef to
 * waitForWakeup and starts the waking animation. From there whichever of OnWakeUp and OnSleepIn
 * comes first sets the state to leave and picks the next minigame.
 */
#include "minigames/sleep/MinigameSleep.h"

#include <algorithm>

#include "dog/Dog.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "minigames/InventoryPanel.h"
#include "minigames/MinigameHost.h"
#include "minigames/MinigameSupport.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/gui/GuiSystem.h"
#include "platform/render/ParticleSystem.h"

namespace game {

using namespace minigame_support;

namespace {
constexpr float kLogoSlideSpeed = 3;
}

void MinigameSleep::Awake() {
    Init();
    // Without a picture both sizes stay 0, and the w > 0 test below then skips the fitting.
    float w = 0;
    float h = 0;
    if (engine::TexturePtr picture = Picture(logo)) {
        w = static_cast<float>(picture->width());
        h = static_cast<float>(picture->height());
    }
    // A window narrower than the authored place (one held upright) gets the logo shrunk to
    // nine tenths of its width and centred, so that no letter is cut off.
    float x = offsetLogo_x;
    const float windowWidth = GuiScaling::scaledWindowWidth();
    if (w > 0 && x + w > windowWidth) {
        // With a window 600 wide, a logo 800 by 400 at x 50 becomes 540 by 270 at x 30. A logo 500
        // wide at x 200 also overruns, but keeps its size and is just centred at x 50.
        const float fitted = std::min(w, windowWidth * 0.9f);
        // Must run before w is overwritten, since the ratio needs the old width.
        h *= fitted / w;
        w = fitted;
        x = (windowWidth - w) * 0.5f;
    }
    // Built after the fitting because the two places lie one fitted logo height apart.
    logoPos = UIpos({x, offsetLogo_y, w, h}, {x, offsetLogo_y - h, w, h}, kLogoSlideSpeed, false);
    logoPos.SetOnOff(true);
}

void MinigameSleep::Start() {
    InventoryPanel::Current().Show(false);
    Dog* dog = TheDog();
    if (dog) {
        const engine::Transform& at = dog->transform();
        engine::SceneObject* effect =
            CreateEffect(sleepParticleTemplate, at.position(), at.rotation());
        // Kept so that OnDestroy can remove the effect, which is an object of its own.
        if (effect)
            sleepParticleInstance_ = effect->handle();
        if (engine::ParticleSystem* particles = ParticlesOf(effect)) {
            particles->SetEmissionEnabled(true);
            particles->Play();
        }
    }
    const Minigames last = MinigameHost::Current().GetLastMinigame();
    // With no earlier minigame, or straight after dog selection, the dog skips sleep_in and starts
    // in the loop.
    if (dog && last != Minigames::MinigameUndef && last != Minigames::MinigameDogSelection) {
        dog->StopAnimation();
        dog->PlayAnimation("sleep_in", false);
    }
    if (dog)
        dog->PlayAnimation("sleep_loop", true);
}

void MinigameSleep::Update() {
    logoPos.Update();
}

void MinigameSleep::OnGui() {
    if (!IsLogoVisible())
        return;
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    const int oldDepth = gui.depth();
    gui.SetDepth(1);
    // Awake placed the logo in scaled window units, so it must be drawn with scaling on; scaling
    // and depth are put back for whatever draws next.
    GuiScaling::SetScaling(true);
    gui.DrawTexture(logoPos.GetRect(), Picture(logo));
    GuiScaling::SetScaling(false);
    gui.SetDepth(oldDepth);
}

void MinigameSleep::OnTap(const engine::TapGesture& /*tap*/) {
    FocusManager::RequestFocus(object(), FocusPriority::Dog);
}

void MinigameSleep::OnGetFocus() {
    // The state test keeps a second tap from replaying the wake-up.
    if (state == State::undef && FocusManager::GetFocusPriority() == FocusPriority::Dog) {
        state = State::waitForWakeup;
        logoPos.SetOnOff(false);
        if (Dog* dog = TheDog()) {
            dog->StopAnimation();
            dog->PlayAnimation("sleep_out", false);
            dog->PlayAnimation("idle", true);
        }
    }
    // Released on both paths, so focus isn't held when the test above fails.
    FocusManager::ReleaseFocus(&object());
}

void MinigameSleep::OnWakeUp() {
    if (state != State::waitForWakeup)
        return;
    // Set before the switch, so a repeated call or a later OnSleepIn returns early.
    state = State::leave;
    MinigameHost::Current().SetMinigame(leaveTo);
    if (Dog* dog = TheDog())
        dog->PlayAnimation("idle", true);
}

void MinigameSleep::OnSleepIn() {
    if (state != State::waitForWakeup)
        return;
    state = State::leave;
    MinigameHost::Current().SetMinigame(Minigames::MinigameStd);
    if (Dog* dog = TheDog())
        dog->PlayAnimation("sleep_loop", true);
}

void MinigameSleep::DeInit() {
    world().Destroy(object());
}

void MinigameSleep::OnDestroy() {
    if (engine::SceneObject* effect = sleepParticleInstance_.get())
        world().Destroy(*effect);
}

}  // namespace game
