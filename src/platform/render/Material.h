#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/image/Texture.h"

namespace engine {

// How a surface looks: a colour and a main picture, given by file (loaded by whoever draws)
// or directly as a texture in memory (which wins over the file).
struct Material {
    std::string name;
    Color color = Color::White();
    AssetPath mainTexturePath;
    TexturePtr mainTexture;
    Vec2 mainTextureScale{1, 1};
    Vec2 mainTextureOffset{0, 0};

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("color", color);
        v("mainTexture", mainTexturePath);
        v("mainTextureScale", mainTextureScale);
        v("mainTextureOffset", mainTextureOffset);
    }

    // The main picture's name: the texture's own, else the file name without folder and
    // extension ("textures/dog/beagle.png" -> "beagle"); empty without a picture.
    std::string mainTextureName() const;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
