/*
 * Draws a frame, an icon and a progress fill that slide in from the bottom edge of the screen.
 * Awake claims the engine's single slot, which instance() looks up, and takes the GUI scale; Start
 * then places the bar with it. Callers set visibility, mode and progress, Update moves the slide,
 * and OnGui paints from those fields.
 */
#include "minigames/stroke/StrokeBar.h"

#include "gui/GuiScaling.h"
#include "minigames/MinigameSupport.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "platform/gui/GuiSystem.h"

namespace game {

using minigame_support::Picture;

StrokeBar* StrokeBar::instance() {
    return engine::SingleInstance<StrokeBar>::Find();
}

void StrokeBar::Awake() {
    // A second bar destroys itself here, so the first stays the one that instance() finds.
    if (!engine::SingleInstance<StrokeBar>::Of(engine::Engine::Current()).Claim(*this)) {
        world().Destroy(*this);
        return;
    }
    factor = GuiScaling::factor();
}

void StrokeBar::OnDestroy() {
    engine::SingleInstance<StrokeBar>::Of(engine::Engine::Current()).Release(*this);
}

void StrokeBar::Layout(float windowHeight) {
    float w = 0;
    float h = 0;
    if (engine::TexturePtr frame = Picture(background)) {
        w = static_cast<float>(frame->width());
        h = static_cast<float>(frame->height());
    }
    // Rects are in scaled units: a 1536 pixel window at factor 2 gives 768, and a factor of 0
    // counts as 1.
    const float screen = windowHeight / (factor > 0 ? factor : 1);
    // Rebuilding posBg would lose its on/off state, so it is carried over.
    const bool on = posBg.IsOn();
    posBg = UIpos({0, screen - h, w, h}, {0, screen, w, h}, kSlideSpeed, false);
    posBg.SetOnOff(on);
}

void StrokeBar::Start() {
    Layout(GuiScaling::windowHeight());
}

void StrokeBar::Show(bool show, StrokeMode mode) {
    posBg.SetOnOff(show);
    SetMode(mode);
}

void StrokeBar::SetMode(StrokeMode mode) {
    icon = {};
    for (const StrokeBarIconset& set : icons)
        if (set.id == mode)
            icon = set.texture;
}

void StrokeBar::Update() {
    posBg.Update();
}

void StrokeBar::OnGui() {
    if (!IsVisible())
        return;
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    GuiScaling::SetScaling(true);
    const engine::Rect& at = posBg.GetRect();
    gui.DrawTexture(at, Picture(background));
    if (engine::TexturePtr picture = Picture(icon))
        gui.DrawTexture(
            {at.x + offsetIcon_x, at.y + offsetIcon_y, static_cast<float>(picture->width()),
             static_cast<float>(picture->height())},
            picture);
    if (progress > 0)
        if (engine::TexturePtr fill = Picture(bar))
            gui.DrawTexture(
                {at.x + offsetBar_x, at.y + offsetBar_y,
                 progress * static_cast<float>(fill->width()), static_cast<float>(fill->height())},
                fill);
    GuiScaling::SetScaling(false);
}

}  // namespace game
