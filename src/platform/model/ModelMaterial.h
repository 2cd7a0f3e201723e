#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/image/Texture.h"

namespace engine {

// How a surface's alpha is used: ignored, as a cut-out against `alphaCutoff`, or blended.
enum class AlphaMode { Opaque, Mask, Blend };

template <>
struct EnumNames<AlphaMode> {
    static constexpr std::string_view names[] = {"Opaque", "Mask", "Blend"};
};

// A model's surface: the base colour (factor times picture), light it gives off, transparency
// and whether back faces show.
struct ModelMaterial {
    std::string name;
    Color baseColor = Color::White();
    TexturePtr baseColorTexture;
    Vec3 emissive{0, 0, 0};
    TexturePtr emissiveTexture;
    AlphaMode alphaMode = AlphaMode::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
};

}  // namespace engine
