#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

// A toy or gift object: plays its animation when it starts, creates its effect after a delay,
// and, when asked, removes itself (or, for a gift box, its parent) once the animation is over.
class Toy : public engine::Component {
    ENGINE_COMPONENT(Toy)
  public:
    std::string animationName;
    engine::TemplateRef particleEffect;
    float particelDelay = 0;  // seconds before the effect is created
    bool checkAnimation = false;
    bool giftBox = false;
    bool particleInstantiated = false;

    template <class V>
    void Fields(V& v) {
        v("animationName", animationName);
        v("particleEffect", particleEffect);
        v("particelDelay", particelDelay);
        v("checkAnimation", checkAnimation);
        v("giftBox", giftBox);
    }

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
