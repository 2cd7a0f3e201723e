#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

class World;

// Draws a frame with OpenGL 3.3 core into the current context.
class GlRenderer {
  public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current context; false with `error` set when shaders do not build.
    bool Init(std::string& error);
    void Render(World& world, int width, int height);
    // The last frame, RGBA rows from the top.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

  private:
    void DrawRect(Rect r, Color c, int width, int height);
    unsigned program_ = 0;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    int uColor_ = -1;
    int uRect_ = -1;
};

}  // namespace engine
