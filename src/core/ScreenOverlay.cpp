/*
 * Draws a full-screen picture whose alpha moves with time, in one form that fades both ways and
 * one that fades away once and then destroys itself. Update feeds the frame time to Step, which
 * changes alpha by deltaTime * speed, and OnGui passes that alpha to DrawCover, which draws
 * nothing once it is zero or less. Start derives speed from fadeTime, so a fadeTime changed later
 * has no effect by itself. ScreenOverlay also reports its progress to the minigame given to
 * SetMinigame.
 */
#include "core/ScreenOverlay.h"

#include <algorithm>

#include "minigames/IMinigame.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"

namespace game {

namespace {

// Alpha units per second: a fadeTime of 0.5 gives 2. Zero or less gives 1, a fade of one second,
// and avoids the division by zero.
float SpeedFor(float fadeTime) {
    return fadeTime > 0 ? 1 / fadeTime : 1;
}

void DrawCover(const engine::AssetPath& texture, float alpha, int depth) {
    if (alpha <= 0 || texture.empty())
        return;
    engine::Engine& engine = engine::Engine::Current();
    const engine::TexturePtr picture = engine.Service<engine::TextureCache>().Load(texture.path);
    if (!picture || picture->width() <= 0 || picture->height() <= 0)
        return;
    // The window as it is: the GUI's scaling takes every screen as landscape, a cover must not.
    const auto screenWidth = static_cast<float>(engine.input().screenWidth());
    const auto screenHeight = static_cast<float>(engine.input().screenHeight());
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    const int oldDepth = gui.depth();
    gui.SetDepth(depth);
    {
        engine::ScopedGuiColor tint(gui, {1, 1, 1, alpha});
        gui.DrawTexture(ScreenOverlay::CoverRect(static_cast<float>(picture->width()),
                                                 static_cast<float>(picture->height()), screenWidth,
                                                 screenHeight),
                        picture);
    }
    gui.SetDepth(oldDepth);
}

}  // namespace

void ScreenOverlay::Awake() {
    alpha = startAlpha;
}

void ScreenOverlay::Start() {
    speed = SpeedFor(fadeTime);
}

engine::Rect ScreenOverlay::CoverRect(float width, float height, float realWidth,
                                      float realHeight) {
    if (width <= 0 || height <= 0)
        return {0, 0, realWidth, realHeight};
    // The larger ratio leaves no gap on either axis: a 1000 x 500 picture on an 800 x 600 screen
    // gets max(0.8, 1.2) = 1.2, so it becomes 1200 x 600 at x = -200, y = 0.
    const float scale = std::max(realWidth / width, realHeight / height);
    const float coverWidth = width * scale;
    const float coverHeight = height * scale;
    return {(realWidth - coverWidth) * 0.5f, (realHeight - coverHeight) * 0.5f, coverWidth,
            coverHeight};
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
        // Stopping here once alpha has reached zero is what makes OnFadedIn fire once per fade;
        // the step that crosses zero reports it below.
        if (alpha <= 0)
            return;
        alpha -= deltaTime * speed;
        // The minigame hears 1 - alpha, so 0 is fully covered and 1 fully visible. The clamp is
        // needed because the last step can take alpha past the end, for example from 0.1 to -0.1.
        if (IMinigame* m = minigame())
            m->OnFade(std::clamp(1 - alpha, 0.0f, 1.0f));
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
    DrawCover(texture, alpha, guiDepth);
}

void StartOverlay::Start() {
    alpha = 1;
    speed = SpeedFor(fadeTime);
}

void StartOverlay::Step(float deltaTime) {
    if (!fadeOut)
        return;
    // With speed 2 and steps of 0.25 s, alpha goes 1, 0.5, 0. The step that reaches 0 only sets
    // drawnFaded_, and the next one releases the picture and destroys the component.
    alpha -= deltaTime * speed;
    if (alpha > 0)
        return;
    // Shown once in a run: the picture goes with it, once a frame without it has replaced the
    // last one drawn with it.
    if (!drawnFaded_) {
        drawnFaded_ = true;
        return;
    }
    if (!texture.empty())
        engine::Engine::Current().Service<engine::TextureCache>().DropIfUnused(texture.path);
    world().Destroy(*this);
}

void StartOverlay::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

void StartOverlay::OnGui() {
    DrawCover(texture, alpha, 0);
}

}  // namespace game
