#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/render/FramePacket.h"

namespace engine {

class Camera;

// What a draw source knows of the camera it draws for.
struct DrawContext {
    const Camera& camera;
    Mat4 worldToCamera{1.0f};
    Vec3 cameraPosition{0, 0, 0};
    Quat cameraRotation{1, 0, 0, 0};
    // A picture named by a material or a sprite, from the engine's texture cache; null when
    // there is none.
    TexturePtr (*loadTexture)(void* state, std::string_view path) = nullptr;
    void* loadState = nullptr;

    TexturePtr LoadTexture(std::string_view path) const {
        return loadTexture && !path.empty() ? loadTexture(loadState, path) : nullptr;
    }
    float DepthOf(Vec3 world) const { return -(worldToCamera * Vec4(world, 1)).z; }
};

// A component that draws: called once per frame for every camera whose culling mask holds its
// object's layer (while it is enabled on an active object), it appends what it draws. The
// engine fills in `depth`, `layer` and `sourceId` of the items it appends and sorts them.
class DrawSource {
  public:
    virtual ~DrawSource() = default;
    virtual void AppendDrawItems(const DrawContext& context, std::vector<DrawItem>& out) const = 0;
};

}  // namespace engine
