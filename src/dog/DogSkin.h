#pragma once

#include <string>

#include "platform/Reflection.h"

namespace game {

// One breed: a texture for the dog model, the ear mesh it wears, a small picture for selection
// buttons and a label.
struct DogSkin {
    std::string identifier;
    std::string name;           // shown as the breed's label
    engine::AssetPath texture;  // its file name picks the prepared material
    engine::AssetPath smallDisplaySprite;
    std::string ears{};  // the model's node of this breed's ears; empty: all ear shapes are drawn

    template <class V>
    void Fields(V& v) {
        v("identifier", identifier);
        v("name", name);
        v("texture", texture);
        v("ears", ears);
        v("smallDisplaySprite", smallDisplaySprite);
    }
};

}  // namespace game
