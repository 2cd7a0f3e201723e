#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/backends/sdl/GlFunctions.h"
#include "platform/image/Texture.h"
#include "platform/render/FramePacket.h"

namespace engine {

// Draws frame packets with OpenGL 3.3 core into the current context: every camera's view of
// the scene (skinned and rigid meshes lit in linear space with a soft model: hemisphere
// ambient, a warm key light from the upper left and a gentle rim; written out as sRGB), the
// canvases each camera draws, then the screen's canvases and the GUI. Pictures are mipmapped;
// off-screen pictures are drawn with 4x multisampling where the driver has it.
class GlRenderer {
  public:
    explicit GlRenderer(const gl::Functions& functions);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    struct Options {
        bool multisample = false;  // off-screen pictures drawn with up to 4 samples a pixel
        // The driver draws on the processor and, like Mesa's llvmpipe, sorts a frame's triangles
        // into screen tiles before it draws any: it then gets them in batches (see DrawView), and
        // its copies of surfaces' pictures are kept small (see Bind).
        bool softwareRasterizer = false;
    };
    // Needs a current context; false with `error` set when shaders do not build.
    bool Init(const Options& options, std::string& error);
    void Render(const FramePacket& frame, int width, int height);
    // One camera's view into `target` (its size), read back as RGBA rows from the top.
    void RenderToTexture(const CameraView& view, Texture& target);
    // The last frame, RGBA rows from the top.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

  private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int count = 0;
        GLenum indexType = GL_UNSIGNED_INT;
        std::weak_ptr<const Mesh> source;
        std::int64_t lastUsed = 0;
    };
    struct GpuTexture {
        unsigned id = 0;
        std::uint64_t revision = 0;
        bool mipmapped = false;
        bool uploaded = false;  // it has pixels (a picture that failed to decode has none)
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

    void DrawView(const CameraView& view, bool clearColor);
    void DrawItem(const engine::DrawItem& item, const CameraView& view, const Mat4& viewProjection);
    void DrawUiList(const UiDrawList& list, const Mat4& transform, int targetHeight, bool scissor);
    void DrawGui(const GuiDrawList& list, int width, int height);
    // Fills the buffers with the mesh; returns the type its indices went in as.
    GLenum FillMesh(unsigned vao, unsigned vbo, unsigned ebo, const Mesh& mesh, bool stream);
    void ReleaseCopies();
    const GpuMesh& Upload(const MeshPtr& mesh);
    // Binds the picture (white when there is none) to texture unit `unit`.
    unsigned Bind(const TexturePtr& texture, bool repeat, unsigned unit = 0);
    TexturePtr TextTexture(const std::string& font, int pixelSize, const std::string& text);
    void DrawQuads(const std::vector<QuadVertex>& vertices, const TexturePtr& texture,
                   const Mat4& transform);
    void AddScreenQuad(std::vector<QuadVertex>& out, Rect rect, Rect uv, Color color,
                       float rotationDegrees) const;
    void Forget();
    void HandOverBatch();

    const gl::Functions& gl;
    const FramePacket* frame_ = nullptr;  // while drawing: where texts come from
    // The mesh shader in its variants (see MeshVariant) and where its settings go.
    struct MeshProgram {
        unsigned id = 0;
        int viewProjection = -1, model = -1, uvScaleOffset = -1, baseColor = -1, emissive = -1,
            eye = -1, lit = -1, alphaMode = -1, cutoff = -1, joints = -1;
        bool failed = false;  // did not build: the plain variant draws instead
    };
    static constexpr int kCutOutVariant = 1, kBaseTextureVariant = 2, kEmissiveTextureVariant = 4,
                         kSkinnedVariant = 8;
    std::array<MeshProgram, 16> meshPrograms_;
    bool LinkMeshVariant(int variant, std::string& error);
    // The variant (kCutOutVariant and the others or-ed), made the first time it is asked for.
    const MeshProgram& MeshVariant(int variant);
    bool skipDecode_ = false;
    unsigned quadProgram_ = 0;
    unsigned quadVao_ = 0;
    unsigned quadVbo_ = 0;
    unsigned streamVao_ = 0, streamVbo_ = 0, streamEbo_ = 0;
    unsigned white_ = 0;
    unsigned repeatSampler_ = 0, clampSampler_ = 0;
    int samples_ = 0;                  // multisampling of off-screen pictures
    bool softwareRasterizer_ = false;  // see Options
    GLsync batchDrawing_ = nullptr;    // the batch handed over last, while it is drawn
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    std::map<std::string, TextEntry> texts_;
    std::int64_t frameNumber_ = 0;
};

}  // namespace engine
