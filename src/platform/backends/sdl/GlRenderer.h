#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/image/Texture.h"

namespace engine {

class Camera;
class Engine;
class World;
struct Mesh;
struct GuiDrawCommand;
struct UiDrawCommand;

// Draws a frame with OpenGL 3.3 core into the current context: every camera's view of the
// scene (lit meshes, sprites, particles as camera-facing quads, trails), then the canvas UI,
// then the GUI draw list.
class GlRenderer {
  public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current context; false with `error` set when shaders do not build.
    bool Init(std::string& error);
    void Render(World& world, int width, int height);
    // One camera's view into `target` (its size), read back as RGBA rows from the top.
    void RenderToTexture(World& world, const Camera& camera, Texture& target);
    // The last frame, RGBA rows from the top.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

  private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int count = 0;
    };
    struct GpuTexture {
        unsigned id = 0;
        std::uint64_t revision = 0;
        std::weak_ptr<Texture> source;
        std::int64_t lastUsed = 0;
    };
    struct TextEntry {
        TexturePtr texture;
        std::int64_t lastUsed = 0;
    };
    struct QuadVertex {
        float x, y, z, u, v, r, g, b, a;
    };

    void DrawCamera(World& world, const Camera& camera, int width, int height, bool clearColor);
    void DrawGui(int width, int height);
    void DrawUi(int width, int height);
    const GpuMesh& Upload(const Mesh& mesh);
    unsigned Bind(const TexturePtr& texture);
    TexturePtr TextTexture(const std::string& font, int pixelSize, const std::string& text);
    void DrawQuads(const std::vector<QuadVertex>& vertices, const TexturePtr& texture,
                   const Mat4& transform);
    void DrawScreenQuad(Rect rect, Rect uv, Color color, const TexturePtr& texture,
                        const Mat4& ortho);
    void Forget();

    unsigned meshProgram_ = 0;
    unsigned quadProgram_ = 0;
    unsigned quadVao_ = 0;
    unsigned quadVbo_ = 0;
    unsigned white_ = 0;
    std::map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    std::map<std::string, TextEntry> texts_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
