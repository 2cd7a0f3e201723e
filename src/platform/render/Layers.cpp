/*
 * Keeps 32 strings indexed by layer number, so finding a name is a linear scan and a mask is built
 * by turning each found index into its bit.
 */
#include "platform/render/Layers.h"

#include "platform/Log.h"

namespace engine {

LayerNames::LayerNames() {
    names_[0] = "Default";
    names_[5] = "UI";
}

bool LayerNames::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Error("Layer " + std::to_string(layer) + " is outside 0..31; its name \"" + name +
                   "\" is ignored");
        return false;
    }
    names_[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

int LayerNames::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty search would otherwise match the first of
    // them.
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string_view LayerNames::LayerToName(int layer) const {
    if (layer < 0 || layer >= 32)
        return {};
    return names_[static_cast<std::size_t>(layer)];
}

int LayerNames::GetMask(std::initializer_list<std::string_view> names) const {
    // With the starting names, "Default" and "UI" give 1 | 32 = 33; an unknown name becomes -1,
    // for which LayerBit returns 0.
    int mask = 0;
    for (std::string_view name : names)
        mask |= LayerBit(NameToLayer(name));
    return mask;
}

}  // namespace engine
