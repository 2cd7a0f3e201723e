#pragma once

#include "platform/Math.h"

namespace game {

// What the items ask of the head-up display: where its decoration button is (a decoration
// collected in standard mode flies there) and whether the map or the help covers the room (taps
// on room items are ignored then). The HUD implements it and claims SingleInstance<HudView>.
class HudView {
  public:
    virtual ~HudView() = default;
    // In scaled GUI units.
    virtual engine::Rect DecoButtonRect() const = 0;
    virtual bool CoversRoom() const = 0;
};

}  // namespace game
