#pragma once

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

// A region of the garden floor: the walkable area, or an obstacle (a rectangle of the object's
// x and z scale, or a circle whose diameter is its x scale), centred on the object. It hands
// itself to the garden when it starts and then switches its object off.
class GardenArea : public engine::Component {
    ENGINE_COMPONENT(GardenArea)
  public:
    enum class Type { moveArea = 0, collision = 1 };

    Type type = Type::collision;
    bool isCircle = false;

    template <class V>
    void Fields(V& v) {
        v("areaType", type);  // "type" names the component itself
        v("isCircle", isCircle);
    }

  protected:
    void Start() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::GardenArea::Type> {
    static constexpr std::string_view names[] = {"moveArea", "collision"};
};
