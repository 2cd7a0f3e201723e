/*
 * Fades a help picture in and out and draws it with a close button. Gaining focus at Help priority
 * sets the show flag. Step reads that flag each frame, loads the picture if it is still missing,
 * moves the alpha and, once hidden, tries to give the picture back to the texture cache. OnGui
 * only draws what Step has prepared, and its close button clears the flag and releases the focus.
 */
#include "core/Help.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameSounds.h"
#include "core/MinigameSwitcher.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"

namespace game {

Help* Help::instance() {
    return engine::SingleInstance<Help>::Find();
}

void Help::Awake() {
    engine::SingleInstance<Help>::Of(engine::Engine::Current()).Claim(*this);
}

void Help::Start() {
    alpha = 0;
    show = false;
    // Alpha change per second: a fade time of 0.3 gives about 3.33. Zero or less falls back to 1,
    // which avoids dividing by zero.
    speed = fadeTime > 0 ? 1 / fadeTime : 1;
    rectButton = {GuiScaling::scaledWindowWidth() - styleBtnHelp.fixedWidth - offsetBtnHelp.x,
                  offsetBtnHelp.y, styleBtnHelp.fixedWidth, styleBtnHelp.fixedHeight};
    rectBG = {0, 0, GuiScaling::windowWidth(), GuiScaling::windowHeight()};
}

engine::Rect Help::FitPicture(float w, float h, float realWidth, float realHeight) {
    if (w == h) {
        // The shorter side: the height of a landscape window, the width of a portrait one.
        const float side = std::min(realWidth, realHeight);
        return {(realWidth - side) * 0.5f, (realHeight - side) * 0.5f, side, side};
    }
    // Other shapes fill the width and are centred vertically. A 100 by 50 picture on an 800 by 600
    // screen becomes 800 by 400 at y 100; one that comes out taller than the screen gets a
    // negative y and overhangs top and bottom equally.
    const float height = realWidth / w * h;
    return {0, (realHeight - height) * 0.5f, realWidth, height};
}

void Help::SetTexture(engine::TexturePtr texture) {
    ReleasePicture();
    picturePath_ = {};
    UsePicture(std::move(texture));
}

void Help::UsePicture(engine::TexturePtr texture) {
    texPicture = std::move(texture);
    // Without a real size there is nothing to fit, and a zero width would be a divisor in
    // FitPicture.
    if (!texPicture || texPicture->width() <= 0 || texPicture->height() <= 0)
        return;
    rectHelp = FitPicture(static_cast<float>(texPicture->width()),
                          static_cast<float>(texPicture->height()), GuiScaling::windowWidth(),
                          GuiScaling::windowHeight());
}

void Help::SetPicture(const engine::AssetPath& path) {
    // Has to come before the new path is stored, because the cache entry is dropped by the old
    // path.
    ReleasePicture();
    texPicture = nullptr;
    picturePath_ = path;
}

void Help::ReleasePicture() {
    if (picturePath_.empty() || !pictureCached_)
        return;
    // The help's own reference goes first, or it would itself keep the picture in use.
    texPicture = nullptr;
    // The last frame that drew it may still hold it: then it goes at the next try.
    pictureCached_ =
        !engine::Engine::Current().Service<engine::TextureCache>().DropIfUnused(picturePath_.path);
}

void Help::OnGetFocus() {
    if (FocusManager::GetFocusPriority() != FocusPriority::Help)
        return;
    show = true;
    engine::Engine::Current().Service<GameSounds>().PlayButtonSound();
}

void Help::Step(float deltaTime) {
    // Loading waits for the first step with help shown, and the picture's rectangle is worked out
    // then, not on every frame.
    if (show && !texPicture && !picturePath_.empty()) {
        UsePicture(
            engine::Engine::Current().Service<engine::TextureCache>().Load(picturePath_.path));
        pictureCached_ = true;
    }
    if (show)
        alpha = std::min(1.0f, alpha + deltaTime * speed);
    else
        alpha = std::max(0.0f, alpha - deltaTime * speed);
    // Runs on every hidden frame, which is what repeats a drop that failed.
    if (!show && alpha <= 0)
        ReleasePicture();
}

void Help::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

void Help::OnGui() {
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    if (alpha > 0 && texPicture) {
        const int oldDepth = gui.depth();
        gui.SetDepth(0);
        if (!texBG.empty()) {
            engine::ScopedGuiColor tint(gui, {0, 0, 0, alpha * bgAlpha});
            gui.DrawTexture(
                rectBG, engine::Engine::Current().Service<engine::TextureCache>().Load(texBG.path));
        }
        {
            engine::ScopedGuiColor tint(gui, {1, 1, 1, alpha});
            gui.DrawTexture(rectHelp, texPicture);
        }
        gui.SetDepth(oldDepth);
    }
    // The picture above is placed in real pixels, the button in scaled units, so scaling is on
    // only for this block.
    if (alpha >= 0.9f) {
        GuiScaling::SetScaling(true);
        const engine::Rect close{
            GuiScaling::scaledWindowWidth() - styleBtnClose.fixedWidth - offsetBtnClose.x,
            offsetBtnClose.y, styleBtnClose.fixedWidth, styleBtnClose.fixedHeight};
        if (gui.Button(close, "", styleBtnClose)) {
            show = false;
            engine::Engine::Current().Service<GameSounds>().PlayButtonSound();
            FocusManager::ReleaseFocus(nullptr);
        }
        GuiScaling::SetScaling(false);
    }
}

}  // namespace game
