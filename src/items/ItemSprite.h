#pragma once

#include <string>

#include "base/Minigames.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace game {

// A room item: a reward thrown into the room as a small picture, waiting to be tapped. It flies
// in an arc from where it was thrown to its landing point; a garden find instead grows out of
// the ground where the dog dug, facing the camera. Room items survive scene loads.
class ItemSprite : public engine::Component {
    ENGINE_COMPONENT(ItemSprite)
  public:
    std::string id;           // the item's id
    bool staticDeco = false;  // a seasonal decoration rather than an inventory item
    engine::Vec3 startPos{0, 0, 0};
    engine::Vec3 targetPos{0, 0, 0};
    float counter = 0;
    float flyDuration = 1;  // seconds
    float flyHeight = 0;
    Minigames minigame = Minigames::MinigameStd;  // the room it landed in
    engine::Vec3 orgScaling{1, 1, 1};
    float zenith = 0;         // top of the arc
    bool gardenFind = false;  // appears where the dog dug instead of flying

    // The height of the arc at `t` (0 to 1 of the flight): rising from the start to `zenith`
    // at half time, then falling onto the target.
    float ArcHeight(float t) const;
    // Where the item is at `t` of its flight.
    engine::Vec3 FlightPoint(float t) const;
    bool landed() const { return counter >= flyDuration; }

    // One frame of `deltaTime` seconds.
    void Step(float deltaTime);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
