#pragma once

#include "platform/render/OffscreenRenderer.h"

namespace engine {

// Fills the picture with the camera's clear colour and counts what it was asked to draw.
class HeadlessOffscreenRenderer final : public OffscreenRenderer {
  public:
    void Render(const Camera& camera, Texture& target) override;
    int rendered() const { return rendered_; }

  private:
    int rendered_ = 0;
};

}  // namespace engine
