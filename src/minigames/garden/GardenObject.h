#pragma once

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

// What the puppy leaves in the garden: a pile that stays until it is cleaned away with the
// bag, or a hole that grows, stays a while and fades.
class GardenObject : public engine::Component {
    ENGINE_COMPONENT(GardenObject)
  public:
    enum class Type { shit = 0, dig = 1 };
    // The pile's state once shown: it waits there until it is cleaned away.
    static constexpr int kStaying = 666;

    Type type = Type::shit;
    float delay = 0;
    float timeFadeIn = 0;
    float timeStay = 0;
    float timeFadeOut = 0;
    engine::ObjectRef relevantChild;  // the part that is shown and faded
    engine::ObjectRef particles;
    float particleTime = 0;

    template <class V>
    void Fields(V& v) {
        v("objectType", type);  // "type" names the component itself
        v("delay", delay);
        v("timeFadeIn", timeFadeIn);
        v("timeStay", timeStay);
        v("timeFadeOut", timeFadeOut);
        v("relevantChild", relevantChild);
        v("particles", particles);
        v("particleTime", particleTime);
    }

    int state = -1;
    float counter = -1;
    float particleCounter = 0;

    void Step(float deltaTime);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Advance();
    void SetOpacity(float opacity);
    void ShowRenderer(bool show);
};

}  // namespace game

template <>
struct engine::EnumNames<game::GardenObject::Type> {
    static constexpr std::string_view names[] = {"shit", "dig"};
};
