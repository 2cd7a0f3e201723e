/*
 * Fades a full-screen texture by moving alpha over time and drawing it as a tint. Both overlays
 * share the speed, size and drawing helpers; Step changes alpha and OnGui draws it. ScreenOverlay
 * works in both directions and reports to a minigame, whereas StartOverlay fades once and then
 * destroys itself.
 */
#include "core/ScreenOverlay.h"

#include <algorithm>

#include "gui/GuiScaling.h"
#include "minigames/IMinigame.h"
#include "platform/Engine.h"
#include "platform/World.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"

namespace game {

namespace {

// Alpha per second: a fade time of 0.5 gives 2. A time of zero or less means a one-second fade,
// not an instant one.
float SpeedFor(float fadeTime) {
    return fadeTime > 0 ? 1 / fadeTime : 1;
}

// The cover is a square of this side, so it fills the screen in either orientation.
float LargerSide() {
    return std::max(GuiScaling::realWidth(), GuiScaling::realHeight());
}

void DrawCover(const engine::AssetPath& texture, float alpha, float size, int depth) {
    if (alpha <= 0 || texture.empty())
        return;
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    const int oldDepth = gui.depth();
    gui.SetDepth(depth);
    {
        engine::ScopedGuiColor tint(gui, {1, 1, 1, alpha});
        gui.DrawTexture(
            {0, 0, size, size},
            engine::Engine::Current().Service<engine::TextureCache>().Load(texture.path));
    }
    gui.SetDepth(oldDepth);
}

}  // namespace

void ScreenOverlay::Awake() {
    alpha = startAlpha;
}

void ScreenOverlay::Start() {
    speed = SpeedFor(fadeTime);
    size = LargerSide();
    // The callback captures this, so OnDestroy has to unsubscribe it.
    resolutionHandler_ = GuiScaling::SubscribeResolutionChange([this] { size = LargerSide(); });
}

void ScreenOverlay::OnDestroy() {
    GuiScaling::UnsubscribeResolutionChange(resolutionHandler_);
}

void ScreenOverlay::SetMinigame(IMinigame* minigame) {
    minigame_ =
        minigame ? minigame->handle<engine::Component>() : engine::Handle<engine::Component>{};
}

IMinigame* ScreenOverlay::minigame() const {
    return dynamic_cast<IMinigame*>(minigame_.get());
}

void ScreenOverlay::Step(float deltaTime) {
    if (fadeOut) {
        if (alpha <= 0)
            return;
        alpha -= deltaTime * speed;
        // The minigame is told how visible the scene is, the reverse of alpha: 0.8 is reported as
        // 0.2. The clamp hides the overshoot of the last step.
        if (IMinigame* m = minigame())
            m->OnFade(std::clamp(1 - alpha, 0.0f, 1.0f));
        // Runs once per fade, because the next Step returns early while alpha is not above 0.
        if (alpha <= 0)
            if (IMinigame* m = minigame())
                m->OnFadedIn();
    } else {
        if (alpha >= 1)
            return;
        alpha += deltaTime * speed;
        if (IMinigame* m = minigame())
            m->OnFade(std::clamp(1 - alpha, 0.0f, 1.0f));
        alpha = std::min(alpha, 1.0f);
    }
}

void ScreenOverlay::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

void ScreenOverlay::OnGui() {
    DrawCover(texture, alpha, size, guiDepth);
}

void StartOverlay::Start() {
    alpha = 1;
    speed = SpeedFor(fadeTime);
    size = LargerSide();
}

void StartOverlay::Step(float deltaTime) {
    if (!fadeOut)
        return;
    alpha -= deltaTime * speed;
    // Nothing may use this object after the call.
    if (alpha <= 0)
        world().Destroy(*this);
}

void StartOverlay::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

void StartOverlay::OnGui() {
    DrawCover(texture, alpha, size, 0);
}

}  // namespace game
