#pragma once

#include "platform/render/FramePacket.h"
#include "platform/render/OffscreenRenderer.h"

namespace engine {

// Fills the picture with the camera's clear colour, counts what it was asked to draw and keeps
// the last view (what a window would have drawn into the picture).
class HeadlessOffscreenRenderer final : public OffscreenRenderer {
  public:
    void Render(const CameraView& view, Texture& target) override;
    int rendered() const { return rendered_; }
    const CameraView& lastView() const { return lastView_; }

  private:
    int rendered_ = 0;
    CameraView lastView_;
};

}  // namespace engine
