/*
 * Shows a short-lived number or picture that moves vertically, fades out and then destroys its own
 * object. Either setup method picks the mode and fixes the start point; after that a single time
 * counter drives position, opacity and lifetime. Drawing is done in scaled GUI units.
 */
#include "items/FlyingXP.h"

#include <algorithm>

#include "gui/GuiScaling.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/gui/GuiSystem.h"

namespace game {

FlyingXP& FlyingXP::Create(engine::World& world) {
    return world.CreateObject("FlyingXP").AddComponent<FlyingXP>();
}

void FlyingXP::Setup(int _value, engine::Vec2 /*_startPos*/, float _way, float _duration,
                     const engine::GuiStyle& _style) {
    text = std::to_string(_value);
    way = _way;
    duration = _duration;
    style = _style;
    texMode = false;
    // Has to come after the style and mode are set, because the centring reads the size from them.
    PlaceStart();
    engine::Trace::Event("flyingxp", {{"text", std::string_view(text)}});
}

void FlyingXP::Setup(engine::Vec2 /*_startPos*/, float _way, float _duration,
                     engine::TexturePtr _tex) {
    way = _way;
    duration = _duration;
    tex = std::move(_tex);
    texMode = true;
    PlaceStart();
    engine::Trace::Event("flyingxp", {{"picture", tex ? std::string_view(tex->name()) : "none"}});
}

engine::Vec2 FlyingXP::Size() const {
    if (texMode)
        return tex ? engine::Vec2{static_cast<float>(tex->width()),
                                  static_cast<float>(tex->height())}
                   : engine::Vec2{0, 0};
    return {style.fixedWidth, style.fixedHeight};
}

void FlyingXP::PlaceStart() {
    startPos = {(GuiScaling::scaledWidth() - Size().x) * 0.5f, GuiScaling::scaledHeight() * 0.3f};
}

// The offset grows linearly with time: with way -100 and duration 2, half a second gives -25. A
// duration of zero or less counts as finished.
engine::Rect FlyingXP::CurrentRect() const {
    const float life = duration > 0 ? counter / duration : 1.0f;
    const engine::Vec2 size = Size();
    return {startPos.x, startPos.y + way * life, size.x, size.y};
}

// Fully opaque for the first half, then a linear fade. With duration 2, alpha is 1 up to second 1,
// 0.5 at 1.5 and 0 at 2.
float FlyingXP::CurrentAlpha() const {
    const float half = duration * 0.5f;
    if (counter <= half || half <= 0)
        return counter <= half ? 1.0f : 0.0f;
    return std::clamp(1 - (counter - half) / half, 0.0f, 1.0f);
}

void FlyingXP::Update() {
    counter += engine::Engine::Current().time().deltaTime();
    if (counter >= duration)
        world().Destroy(object());
}

void FlyingXP::OnGui() {
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    // Depth is saved and put back, and scaling is switched off again, so later GUI drawing is not
    // affected.
    const int depth = gui.depth();
    gui.SetDepth(kGuiDepth);
    GuiScaling::SetScaling(true);
    {
        engine::ScopedGuiColor fade(gui, {1, 1, 1, CurrentAlpha()});
        if (texMode)
            gui.DrawTexture(CurrentRect(), tex);
        else
            gui.Label(CurrentRect(), text, style);
    }
    GuiScaling::SetScaling(false);
    gui.SetDepth(depth);
}

}  // namespace game
