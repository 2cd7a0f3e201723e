#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/gui/GuiStyle.h"
#include "platform/image/Texture.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

// The marker that rises when XP is granted: the number on a star, or a need's picture. It
// starts at the middle of the screen, 30 % down, rises by `way` over its life, fades out over
// the second half and removes its object after `duration` seconds.
class FlyingXP : public engine::Component {
    ENGINE_COMPONENT(FlyingXP)
  public:
    static constexpr int kGuiDepth = 10;

    std::string text;  // the XP value
    float counter = 0;
    engine::Vec2 startPos{0, 0};  // scaled GUI units
    float way = 0;                // negative rises
    float duration = 1;
    engine::GuiStyle style;
    engine::TexturePtr tex;
    bool texMode = false;

    // A rising number. The start point is fixed by the screen; `_startPos` does not move it.
    void Setup(int _value, engine::Vec2 _startPos, float _way, float _duration,
               const engine::GuiStyle& _style);
    // A rising picture.
    void Setup(engine::Vec2 _startPos, float _way, float _duration, engine::TexturePtr _tex);

    // On a new object of the current world.
    static FlyingXP& Create(engine::World& world);

    // Where it is drawn now, in scaled GUI units, and its opacity.
    engine::Rect CurrentRect() const;
    float CurrentAlpha() const;

  protected:
    void Update() override;
    void OnGui() override;

  private:
    engine::Vec2 Size() const;
    void PlaceStart();
};

}  // namespace game
