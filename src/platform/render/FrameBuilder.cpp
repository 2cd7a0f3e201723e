/*
 * Gathers one frame from the scene into a packet. Build makes a view for each camera that has no
 * target picture, then attaches the screen canvases and the GUI lists. BuildView first fixes the
 * matrices and viewport, lets the visible draw sources append items, fills in their depths and
 * ids, adds projector shadows and only then sorts, since shadows must take their place among the
 * blended items. Canvases come after the sort, in a list of their own. The shadow picture is made
 * once and shared by the shadows that have no picture of their own.
 */
#include "platform/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawSource.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Physics.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

constexpr int kShadowPictureSize = 64;
// A shadow lies this far above the surface it falls on, so that it never flickers into it.
constexpr float kShadowLift = 0.01f;

TexturePtr MakeShadowPicture() {
    auto picture = std::make_shared<Texture>("soft shadow", kShadowPictureSize, kShadowPictureSize);
    auto pixels = picture->mutablePixels();
    const float half = kShadowPictureSize * 0.5f;
    for (int y = 0; y < kShadowPictureSize; ++y)
        for (int x = 0; x < kShadowPictureSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // Distance from the middle, 0 to 1 at the rim. The corners lie beyond 1 and are held
            // there, since the fall-off curve is meant for 0 to 1 and gives alpha 0 at its end.
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            // Half way to the rim this is 1 - 0.25 * 2 = 0.5, stored as alpha 128.
            const float soft = 1.0f - r * r * (3.0f - 2.0f * r);  // smooth fall-off to the rim
            std::uint8_t* p = &pixels[static_cast<std::size_t>(y * kShadowPictureSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(soft * 255.0f));
        }
    return picture;
}

TexturePtr LoadFromCache(void* cache, std::string_view path) {
    return static_cast<TextureCache*>(cache)->Load(path);
}

// The address serves as the id, so it tells objects apart only while they are alive.
std::uint64_t IdOf(const void* p) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
}

// A flat square of side 1 at `point`, its face towards `normal`.
Mat4 LyingOn(Vec3 point, Vec3 normal, float size) {
    const Vec3 n = glm::normalize(normal);
    // A helper parallel to the normal would make the cross product zero and its normalisation
    // invalid, so nearly vertical normals use Z instead. On a level floor the square then spans
    // the X and Z axes.
    const Vec3 helper = std::fabs(n.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    const Vec3 t = glm::normalize(glm::cross(helper, n));
    const Vec3 b = glm::cross(n, t);
    Mat4 m(1.0f);
    m[0] = Vec4(t * size, 0);
    m[1] = Vec4(b * size, 0);
    m[2] = Vec4(-n, 0);  // the quad faces -Z
    m[3] = Vec4(point, 1);
    return m;
}

// How far in front of the camera the farthest corner of the item's box lies; a mesh with no box
// (one not measured) counts as its origin.
float FarthestDepth(const DrawContext& context, const DrawItem& item) {
    const Vec3 low = item.mesh ? item.mesh->boundsMin : Vec3(0);
    const Vec3 high = item.mesh ? item.mesh->boundsMax : Vec3(0);
    // Starts at the lowest float, not 0, because a box behind the camera has only negative depths.
    float farthest = -std::numeric_limits<float>::max();
    // Each bit of the number picks low or high on one axis: corner 5 (binary 101) is high x, low
    // y, high z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 local((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                         (corner & 4) ? high.z : low.z, 1.0f);
        farthest = std::max(farthest, context.DepthOf(Vec3(item.localToWorld * local)));
    }
    return farthest;
}

}  // namespace

FrameBuilder::FrameBuilder(Engine& engine) : engine_(engine), shadow_(MakeShadowPicture()) {}

CameraView FrameBuilder::BuildView(const Camera& camera, int targetWidth, int targetHeight) const {
    CameraView view;
    view.cameraId = IdOf(&camera);
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.position = camera.transform().position();
    view.orthographic = camera.orthographic;
    view.targetWidth = targetWidth;
    view.targetHeight = targetHeight;
    const auto w = static_cast<float>(targetWidth);
    const auto h = static_cast<float>(targetHeight);
    const Rect r = camera.rect;
    view.viewportX = static_cast<int>(std::clamp(r.x, 0.0f, 1.0f) * w);
    view.viewportY = static_cast<int>(std::clamp(r.y, 0.0f, 1.0f) * h);
    // Fractions of a pixel are cut off, so 0.5 of 801 pixels is 400. At least one pixel remains,
    // so that the viewport is never empty.
    view.viewportWidth = std::max(1, static_cast<int>(std::clamp(r.width, 0.0f, 1.0f) * w));
    view.viewportHeight = std::max(1, static_cast<int>(std::clamp(r.height, 0.0f, 1.0f) * h));
    view.clearColor = camera.clearColor;

    auto& textures = engine_.Service<TextureCache>();
    // Holds references to the camera and the texture cache, so it is only good for the length of
    // this call.
    const DrawContext context{
        camera, view.view, view.position, camera.transform().rotation(), &LoadFromCache, &textures};
    const int mask = camera.cullingMask;
    for (DrawSource* source : engine_.world().FindObjectsOfType<DrawSource>()) {
        const auto* component = dynamic_cast<const Component*>(source);
        if (!component)
            continue;
        // Renderers decide their own visibility; other sources are tested here by their object's
        // layer alone.
        if (const auto* renderer = dynamic_cast<const Renderer*>(component)) {
            if (!renderer->VisibleTo(mask))
                continue;
        } else if (!MaskContains(mask, component->object().layer())) {
            continue;
        }
        // Marks where this source's items begin, as it may append none, one or several; only those
        // are filled in below.
        const std::size_t first = view.items.size();
        source->AppendDrawItems(context, view.items);
        // Measured from the component's origin, so its items share one depth and blended ones of
        // equal order keep the order they were appended in.
        const float depth = context.DepthOf(component->transform().position());
        for (std::size_t i = first; i < view.items.size(); ++i) {
            DrawItem& item = view.items[i];
            item.depth = depth;
            item.farDepth = FarthestDepth(context, item);
            item.layer = component->object().layer();
            item.sourceId = IdOf(component);
            // Holds the packet's limit on joints; matrices past the limit are dropped.
            if (item.skinPalette.size() > kMaxSkinJoints)
                item.skinPalette.resize(kMaxSkinJoints);
        }
    }
    // Must come before the sort, which places the shadows among the other blended items.
    AddShadows(camera, view);
    // Keys in turn: sorting order, opaque and masked before blended, then distance. Ties keep the
    // order of appending, so equal items do not swap places from frame to frame.
    std::stable_sort(view.items.begin(), view.items.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder < b.sortingOrder;
                         const bool aBlend = a.material.alpha == SurfaceAlpha::Blend;
                         const bool bBlend = b.material.alpha == SurfaceAlpha::Blend;
                         if (aBlend != bBlend)
                             return bBlend;
                         // Opaque surfaces hide what lies behind them before it is shaded. A
                         // big floor or wall whose origin lies near the camera goes after what
                         // stands on it or before it, so that less of it is shaded for nothing.
                         return aBlend ? a.depth > b.depth : a.farDepth < b.farDepth;
                     });
    AddCanvases(camera, view);
    return view;
}

void FrameBuilder::AddShadows(const Camera& camera, CameraView& view) const {
    // Only DepthOf is used from this context, so it carries no rotation and no texture loader.
    const DrawContext depthOf{camera, view.view, view.position, {}, nullptr, nullptr};
    for (const Projector* projector : engine_.world().FindObjectsOfType<Projector>()) {
        if (!MaskContains(camera.cullingMask, projector->object().layer()))
            continue;
        const Vec3 origin = projector->transform().position();
        const Vec3 along = projector->transform().rotation() * Vec3(0, 0, 1);
        const float reach = std::max(projector->farClipPlane, 0.0f);
        Vec3 point;
        Vec3 normal{0, 1, 0};
        float distance = 0;
        // The projector names the layers to leave out, while the ray cast takes those to include,
        // hence the inversion.
        const int receivers = kEverythingMask & ~projector->ignoreLayers;
        if (auto hit = engine_.Service<Physics>().Raycast(Ray(origin, along), reach, receivers)) {
            point = hit->point;
            normal = hit->normal;
            distance = hit->distance;
        } else if (along.y < -1e-4f && -origin.y / along.y <= reach) {
            // With no collider hit, the plane y = 0 catches the shadow. From height 5 straight
            // down this is -5 / -1 = 5. Directions that are level or rise are excluded above,
            // which also keeps the divisor away from 0.
            distance = -origin.y / along.y;  // the ground plane
            point = origin + along * distance;
        } else {
            continue;
        }
        // Half the side of the shadow. An orthographic projector has a fixed size; otherwise it
        // widens with distance: 60 degrees at distance 5 gives about 2.89, so a square of about
        // 5.77.
        const float radius =
            projector->orthographic
                ? projector->orthographicSize
                : distance *
                      std::tan(glm::radians(std::clamp(projector->fieldOfView, 1.0f, 170.0f)) *
                               0.5f);
        // Skips a zero radius, as when the surface is at the projector itself, and also NaN and
        // infinity.
        if (!(radius > 0) || !std::isfinite(radius))
            continue;
        DrawItem& item = view.items.emplace_back();
        item.mesh = PrimitiveMeshPtr(PrimitiveShape::Quad);
        item.localToWorld =
            LyingOn(point + glm::normalize(normal) * kShadowLift, normal, radius * 2);
        item.material.baseColor = {0.18f, 0.12f, 0.16f, 0.45f};  // a warm, soft dark
        item.material.baseTexture = shadow_;
        // A named material replaces the colour, but the picture only if it has one. If the name is
        // not found, the defaults set above stay.
        if (MaterialPtr m =
                projector->materialName.empty()
                    ? nullptr
                    : engine_.Service<MaterialLibrary>().Find(projector->materialName)) {
            item.material.baseColor = m->color;
            if (m->mainTexture)
                item.material.baseTexture = m->mainTexture;
        }
        item.material.lit = false;
        item.material.alpha = SurfaceAlpha::Blend;
        // Without depth writes, overlapping shadows blend instead of hiding one another.
        item.material.depthWrite = false;
        item.material.doubleSided = true;
        // Shadows lie under everything see-through: drawn first of those.
        item.depth = depthOf.DepthOf(point) + 1e6f;
        item.layer = projector->object().layer();
        item.sourceId = IdOf(projector);
    }
}

void FrameBuilder::AddCanvases(const Camera& camera, CameraView& view) const {
    const auto* canvases = engine_.FindService<CanvasSystem>();
    if (!canvases)
        return;
    for (const Canvas* canvas : canvases->cameraCanvases()) {
        if (!MaskContains(camera.cullingMask, canvas->object().layer()))
            continue;
        // A camera-space canvas belongs to one camera and is laid out over that camera's viewport;
        // other cameras pass it by.
        if (canvas->renderMode == CanvasRenderMode::ScreenSpaceCamera) {
            const SceneObject* owner = canvas->worldCamera.get();
            if (owner != &camera.object())
                continue;
            const Rect area{static_cast<float>(view.viewportX), static_cast<float>(view.viewportY),
                            static_cast<float>(view.viewportWidth),
                            static_cast<float>(view.viewportHeight)};
            view.canvases.push_back(
                {canvases->BuildCanvasList(*canvas, area, static_cast<float>(view.targetHeight)),
                 false, Mat4(1.0f)});
        } else {
            // In the scene: canvas units at the object's placement, around the rectangle's pivot.
            const auto* rect = canvas->object().GetComponent<RectTransform>();
            const Vec2 size = rect ? rect->sizeDelta : Vec2(100, 100);
            const Vec2 pivot = rect ? rect->pivot : Vec2(0.5f, 0.5f);
            if (!(size.x > 0 && size.y > 0))
                continue;
            // Maps canvas units, counted from the top left, to the object's space around the
            // pivot. For 100 x 100 with the pivot in the middle, (0, 0) becomes (-50, 50) and
            // (100, 100) becomes (50, -50).
            Mat4 toLocal(1.0f);
            toLocal[1][1] = -1;  // canvas rows run down
            toLocal[3] = Vec4(-pivot.x * size.x, size.y - pivot.y * size.y, 0, 1);
            view.canvases.push_back(
                {canvases->BuildCanvasList(*canvas, {0, 0, size.x, size.y}, size.y), true,
                 canvas->transform().localToWorld() * toLocal});
        }
    }
}

FramePacket FrameBuilder::Build() const {
    FramePacket packet;
    packet.width = engine_.video().width();
    packet.height = engine_.video().height();
    // A camera with a target picture does not draw to the screen, so it has no view in this
    // packet.
    for (const Camera* camera : Camera::allCameras(engine_.world()))
        if (!camera->targetTexture())
            packet.cameras.push_back(BuildView(*camera, packet.width, packet.height));
    // The overlay and the GUI list stay null when their service is not present.
    if (const auto* canvases = engine_.FindService<CanvasSystem>())
        packet.overlay = canvases->sharedDrawList();
    if (const auto* gui = engine_.FindService<GuiSystem>())
        packet.gui = gui->sharedDrawList();
    return packet;
}

}  // namespace engine
