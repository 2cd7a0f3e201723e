#pragma once

#include <string>

#include "platform/EngineService.h"

namespace game {

// The player's play time in seconds: counted while the game runs, kept in the savegame, set
// back to zero by some gifts.
class PlayTime final : public engine::EngineService {
  public:
    float seconds() const { return seconds_; }
    void Set(float seconds) { seconds_ = seconds; }
    void Add(float seconds) { seconds_ += seconds; }
    void Reset() { seconds_ = 0; }
    // In minutes with at most two decimals ("1.5" after 90 seconds).
    std::string ToString() const;

  private:
    float seconds_ = 0;
};

}  // namespace game
