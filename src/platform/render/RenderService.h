#pragma once

#include <memory>
#include <vector>

#include "platform/Backends.h"
#include "platform/EngineService.h"
#include "platform/Handle.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/FramePacket.h"
#include "platform/render/OffscreenRenderer.h"

namespace engine {

class Camera;
class Engine;
class Texture;

// The engine's drawing state that is not part of the scene: it builds the frame packet for the
// video backend (it is the engine's frame source from its creation on), draws cameras into
// pictures through the off-screen renderer (headless until the window backend plugs in its own)
// and keeps the cameras asked to draw once on screen this frame.
class RenderService final : public EngineService, public FrameSource {
  public:
    explicit RenderService(Engine& engine);
    ~RenderService() override;

    OffscreenRenderer& offscreen() { return *offscreen_; }
    void SetOffscreenRenderer(std::unique_ptr<OffscreenRenderer> renderer);

    // Draws `camera`'s view (its canvases included) into `target`, which keeps its size.
    void RenderToPicture(const Camera& camera, Texture& target);

    // Cameras that asked for one extra on-screen draw, in request order. The list is emptied at
    // the end of each frame.
    void RequestScreenRender(Camera& camera);
    std::vector<Camera*> screenRenderRequests() const;

    const FramePacket& BuildFrame() override;
    const FrameBuilder& builder() const { return builder_; }

    void OnFrameEnd(Engine&) override { requests_.clear(); }

  private:
    Engine& engine_;
    FrameBuilder builder_;
    FramePacket frame_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
    std::vector<Handle<Camera>> requests_;
};

}  // namespace engine
