#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/image/Texture.h"
#include "platform/render/FramePacket.h"

namespace engine {

// A model's surface: the base colour (factor times picture), light it gives off, transparency
// and whether back faces show.
struct ModelMaterial {
    std::string name;
    Color baseColor = Color::White();
    TexturePtr baseColorTexture;
    Vec3 emissive{0, 0, 0};
    TexturePtr emissiveTexture;
    SurfaceAlpha alphaMode = SurfaceAlpha::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
};

}  // namespace engine
