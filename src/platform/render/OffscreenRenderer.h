#pragma once

namespace engine {

struct CameraView;
class Texture;

// Draws one camera's view into a picture in memory. The window backend supplies the real one;
// without a window the headless one fills the picture with the camera's clear colour.
class OffscreenRenderer {
  public:
    virtual ~OffscreenRenderer() = default;
    // `target` keeps its size; its pixels become the view, RGBA rows from the top, alpha 255.
    virtual void Render(const CameraView& view, Texture& target) = 0;
};

}  // namespace engine
