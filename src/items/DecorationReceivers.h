#pragma once

#include <string_view>

namespace game {

struct InteractionItem;

// Where the items hand decorations on. The decoration managers implement these and claim
// SingleInstance<DecorationPlacer> and SingleInstance<SeasonalDecorationCollector>.

// The player's room decoration: a decoration dragged out of the panel in decoration mode.
class DecorationPlacer {
  public:
    virtual ~DecorationPlacer() = default;
    virtual void OnSetItem(const InteractionItem& _item) = 0;
};

// The seasonal decoration: a seasonal room item the player tapped.
class SeasonalDecorationCollector {
  public:
    virtual ~SeasonalDecorationCollector() = default;
    virtual void OnCollected(std::string_view _id) = 0;
};

}  // namespace game
