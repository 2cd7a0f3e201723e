#pragma once

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

// The camera flash: a picture over the whole screen that fades from `startAlpha` to nothing in
// `fadeTime` seconds.
class Flashlight : public engine::Component {
    ENGINE_COMPONENT(Flashlight)
  public:
    float fadeTime = 0.5f;
    float startAlpha = 1;
    engine::AssetPath texture;
    engine::AssetPath sound;

    template <class V>
    void Fields(V& v) {
        v("fadeTime", fadeTime);
        v("startAlpha", startAlpha);
        v("texture", texture);
        v("sound", sound);
    }

    float alpha = 0;
    float speed = 1;  // opacity lost per second

    void Show();
    void Step(float deltaTime);

  protected:
    void Start() override;
    void Update() override;
    void OnGui() override;
};

}  // namespace game
