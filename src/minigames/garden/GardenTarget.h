#pragma once

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

// A spot in the garden the puppy can sniff out, with the kinds of target it may serve for.
class GardenTarget : public engine::Component {
    ENGINE_COMPONENT(GardenTarget)
  public:
    enum class Type { point = 0, rect = 1, circle = 2 };

    Type type = Type::point;  // every target is the point at its object
    bool dig = false;
    bool shit = false;
    bool dirt = false;
    bool easter = false;

    template <class V>
    void Fields(V& v) {
        v("targetType", type);  // "type" names the component itself
        v("dig", dig);
        v("shit", shit);
        v("dirt", dirt);
        v("easter", easter);
    }

  protected:
    void Start() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::GardenTarget::Type> {
    static constexpr std::string_view names[] = {"point", "rect", "circle"};
};
