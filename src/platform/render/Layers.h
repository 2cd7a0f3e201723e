#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/EngineService.h"

namespace engine {

// Bit i of a mask stands for layer i; -1 (all bits) takes every layer.
constexpr int kEverythingMask = -1;
constexpr int kNothingMask = 0;
constexpr int LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
}
constexpr bool MaskContains(int mask, int layer) {
    return (static_cast<unsigned>(mask) & static_cast<unsigned>(LayerBit(layer))) != 0;
}

// The names of the 32 object layers of a game. Layer 0 is "Default" and layer 5 is "UI";
// a game names its other layers at start.
class LayerNames final : public EngineService {
  public:
    LayerNames();
    // False (with a log line) for a layer outside 0..31.
    bool SetName(int layer, std::string name);
    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed layer or one outside 0..31.
    std::string_view LayerToName(int layer) const;
    // The mask of the named layers; unknown names add nothing.
    int GetMask(std::initializer_list<std::string_view> names) const;

  private:
    std::array<std::string, 32> names_;
};

}  // namespace engine
