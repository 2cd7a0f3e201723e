/*
 * Draws a full-screen picture that fades out. Show raises alpha, Step lowers it every frame down
 * to zero, and OnGui uses it as the tint and draws nothing at zero.
 */
#include "minigames/dress/Flashlight.h"

#include <algorithm>

#include "gui/GuiScaling.h"
#include "minigames/MinigameSupport.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/GuiSystem.h"

namespace game {

void Flashlight::Start() {
    alpha = 0;
    // The speed is the reciprocal of the fade time: 0.5 seconds gives 2 per second. A zero time
    // would divide by zero, so it gives 1.
    speed = fadeTime > 0 ? 1 / fadeTime : 1;
}

void Flashlight::Show() {
    alpha = startAlpha;
    if (!sound.empty())
        minigame_support::PlayOneShot(GetComponent<engine::AudioSource>(), sound);
}

void Flashlight::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

void Flashlight::Step(float deltaTime) {
    if (alpha > 0)
        alpha = std::max(0.0f, alpha - deltaTime * speed);
}

void Flashlight::OnGui() {
    if (alpha <= 0)
        return;
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    const int depth = gui.depth();
    gui.SetDepth(0);
    GuiScaling::SetScaling(false);
    {
        engine::ScopedGuiColor tint(gui, {1, 1, 1, alpha});
        gui.DrawTexture({0, 0, GuiScaling::windowWidth(), GuiScaling::windowHeight()},
                        minigame_support::Picture(texture));
    }
    gui.SetDepth(depth);
}

}  // namespace game
