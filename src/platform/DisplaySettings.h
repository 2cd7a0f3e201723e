#pragma once

#include "platform/EngineService.h"

namespace engine {

// How the frames meet the display, set by the game and followed by the window backend each
// frame. With a vertical-sync count of 1 the window waits for the display's refresh (or, without
// one, sleeps to its frame cap); with 0 it neither waits nor sleeps, so a scene switch runs as
// fast as it can. The level-of-detail bias scales the distances at which a model gives way to a
// simpler one; no renderer step has levels of detail yet, so nothing but the scene switch sets
// it.
class DisplaySettings final : public EngineService {
  public:
    int vSyncCount = 1;
    float lodBias = 1;
};

}  // namespace engine
