#pragma once

// Frame packet: everything the renderer draws in one frame, built by the engine from the scene
// (see FrameBuilder) and handed to the video backend, which needs no other engine header. The
// headless backend keeps the last one, so tests read what would have been drawn.
//
// Contributing draw items: any component can draw by implementing DrawSource (DrawSource.h);
// the engine calls it once per camera that sees its object's layer and it appends DrawItems.
// Renderer (and so every renderer kind of every module) is a DrawSource.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/gui/GuiDrawList.h"
#include "platform/image/Texture.h"
#include "platform/render/Mesh.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

// The most joints one skinned draw item may carry.
inline constexpr std::size_t kMaxSkinJoints = 64;

// How a surface's alpha is used: ignored, as a cut-out against the cutoff, or blended.
enum class SurfaceAlpha { Opaque, Mask, Blend };

// How a draw item looks. Colours are authored sRGB; lighting is worked out in linear space.
struct DrawMaterial {
    Color baseColor = Color::White();  // times the picture and the mesh's colours
    TexturePtr baseTexture;            // null: plain colour
    Vec2 uvScale{1, 1};
    Vec2 uvOffset{0, 0};
    Vec3 emissive{0, 0, 0};      // light the surface gives off (added, unlit)
    TexturePtr emissiveTexture;  // times `emissive`; null: the same all over
    SurfaceAlpha alpha = SurfaceAlpha::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
    // Lit by the scene's light; unlit surfaces (sprites, particles, shadows) show their colour.
    bool lit = true;
    // Writes depth; see-through effects drawn over the scene do not.
    bool depthWrite = true;
};

// One mesh drawn once.
struct DrawItem {
    MeshPtr mesh;
    DrawMaterial material;
    Mat4 localToWorld{1.0f};
    // Joint matrices for a skinned mesh (at most kMaxSkinJoints; palette[j] moves a vertex
    // bound to joint j into the item's own space); empty for a rigid mesh.
    std::vector<Mat4> skinPalette;
    // Built anew every frame (particles, trails): the backend streams it instead of keeping it.
    bool transient = false;
    // Higher orders are drawn later; within an order opaque items come first (near to far by
    // `farDepth`), then see-through ones from far to near (by `depth`).
    int sortingOrder = 0;
    float depth = 0;     // distance of the item's origin in front of the camera
    float farDepth = 0;  // that of the farthest corner of the box round its mesh
    int layer = 0;
    std::uint64_t sourceId = 0;  // the contributing component, for tests and diagnostics
};

// Canvas UI that a camera draws: laid out over the camera's picture (camera space), or placed in
// the world by `canvasToWorld` (world space; canvas units, y down, mapped into the scene).
struct CanvasDraw {
    UiDrawList list;
    bool inWorld = false;
    Mat4 canvasToWorld{1.0f};
};

// What one camera draws into its target.
struct CameraView {
    std::uint64_t cameraId = 0;
    Mat4 view{1.0f};  // world to the camera's right-handed view space
    Mat4 projection{1.0f};
    Vec3 position{0, 0, 0};
    bool orthographic = false;
    // The part of the target drawn, pixels from the bottom left.
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    int targetWidth = 0, targetHeight = 0;
    Color clearColor{0.19f, 0.3f, 0.47f, 1};
    std::vector<DrawItem> items;       // in drawing order
    std::vector<CanvasDraw> canvases;  // over the scene, in drawing order
};

struct FramePacket {
    int width = 0;
    int height = 0;
    std::vector<CameraView> cameras;            // in drawing order; the first clears the screen
    std::shared_ptr<const UiDrawList> overlay;  // canvases over the whole screen
    std::shared_ptr<const GuiDrawList> gui;     // the GUI pass, over everything
    // Turns a text into a white picture of it (font name as the GUI and canvas commands give it,
    // size in pixels); null when it cannot. The backend keeps the pictures it is given.
    std::function<TexturePtr(std::string_view font, int pixelSize, std::string_view text)>
        rasterizeText;
};

}  // namespace engine
