#pragma once

#include "platform/image/Texture.h"
#include "platform/render/FramePacket.h"

namespace engine {

class Camera;
class Engine;

// Turns an engine's scene into frame packets: for every enabled camera (in drawing order) the
// draw items of the draw sources its culling mask sees, sorted, the soft round shadows of the
// projectors, and the canvases it draws; then the screen's canvases and the GUI pass.
class FrameBuilder {
  public:
    explicit FrameBuilder(Engine& engine);

    FramePacket Build() const;
    // What `camera` draws into a target of this size.
    CameraView BuildView(const Camera& camera, int targetWidth, int targetHeight) const;

    // The picture of the soft round shadow (white, its alpha falling off to the rim).
    const TexturePtr& shadowPicture() const { return shadow_; }

  private:
    void AddShadows(const Camera& camera, CameraView& view) const;
    void AddCanvases(const Camera& camera, CameraView& view) const;

    Engine& engine_;
    TexturePtr shadow_;
};

}  // namespace engine
