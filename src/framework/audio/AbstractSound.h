#pragma once

// What callers play: a sound config or a cue of further sounds.

#include <vector>

#include "platform/DataAsset.h"

namespace framework {

class SoundConfig;

class AbstractSound : public engine::DataAsset {
    ENGINE_DATA_ASSET(AbstractSound)
  public:
    // Advances the selection for the next play.
    virtual void Next() = 0;
    // Appends the configs that the current selection would play.
    virtual void GetSoundConfigs(std::vector<SoundConfig*>& list) = 0;
};

}  // namespace framework
