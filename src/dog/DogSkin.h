#pragma once

#include <string>

#include "platform/Reflection.h"

namespace game {

// One breed: a texture for the dog model, a small picture for selection buttons and a label.
struct DogSkin {
    std::string identifier;
    std::string name;           // shown as the breed's label
    engine::AssetPath texture;  // its file name picks the prepared material
    engine::AssetPath smallDisplaySprite;

    template <class V>
    void Fields(V& v) {
        v("identifier", identifier);
        v("name", name);
        v("texture", texture);
        v("smallDisplaySprite", smallDisplaySprite);
    }
};

}  // namespace game
