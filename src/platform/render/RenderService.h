#pragma once

#include <memory>
#include <vector>

#include "platform/EngineService.h"
#include "platform/Handle.h"
#include "platform/render/OffscreenRenderer.h"

namespace engine {

class Camera;
class Engine;

// The engine's drawing state that is not part of the scene: the off-screen renderer (headless
// until the window backend plugs in its own) and the cameras asked to draw once on screen
// this frame.
class RenderService final : public EngineService {
  public:
    RenderService();
    ~RenderService() override;

    OffscreenRenderer& offscreen() { return *offscreen_; }
    void SetOffscreenRenderer(std::unique_ptr<OffscreenRenderer> renderer);

    // Cameras that asked for one extra on-screen draw, in request order; the window backend
    // takes them while drawing the frame. The list is emptied at the end of each frame.
    void RequestScreenRender(Camera& camera);
    std::vector<Camera*> screenRenderRequests() const;

    void OnFrameEnd(Engine&) override { requests_.clear(); }

  private:
    std::unique_ptr<OffscreenRenderer> offscreen_;
    std::vector<Handle<Camera>> requests_;
};

}  // namespace engine
