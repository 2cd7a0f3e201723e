/*
 * Builds the ordered list of what a camera draws. Renderers are gathered first and particle
 * systems second, each filtered by the culling mask and turned into an item with its matrix,
 * colour, material and depth; one sort then fixes the drawing order. Items point to renderers,
 * particle systems and meshes without owning them, so a list must not be used after those are
 * gone. BillboardCorners separately gives a square turned towards the camera.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace engine {

namespace {

float DepthOf(const Camera& camera, Vec3 world) {
    // View space looks down -Z, so the sign is turned to make points in front positive.
    return -(camera.worldToCameraMatrix() * Vec4(world, 1)).z;
}

// A missing name or an unknown material ends in the library's fallback; without an engine there is
// no library, so a default material is made.
MaterialPtr ParticleMaterial(const ParticleSystem& system) {
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return std::make_shared<Material>();
    auto& library = engine->Service<MaterialLibrary>();
    MaterialPtr m = system.materialName.empty() ? nullptr : library.Find(system.materialName);
    return m ? m : library.fallback();
}

}  // namespace

std::vector<DrawItem> CollectDrawItems(const World& world, const Camera& camera) {
    std::vector<DrawItem> items;
    const int mask = camera.cullingMask;
    for (Renderer* renderer : world.FindObjectsOfType<Renderer>()) {
        if (!renderer->VisibleTo(mask))
            continue;
        DrawItem item;
        item.renderer = renderer;
        item.localToWorld = renderer->transform().localToWorld();
        item.color = renderer->color();
        item.material = renderer->sharedMaterial();
        item.sortingOrder = renderer->sortingOrder;
        item.depth = DepthOf(camera, renderer->transform().position());
        if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer)) {
            item.kind = DrawItem::Kind::Mesh;
            item.mesh = &mesh->mesh();
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) {
            item.kind = DrawItem::Kind::Sprite;
            item.mesh = &PrimitiveMesh(PrimitiveShape::Quad);
            const Vec2 size = sprite->size();
            // The quad is stretched to the sprite's size, and a negative factor mirrors it. A 2 x
            // 1 sprite with flipX is scaled by (-2, 1, 1), which also reverses the winding of its
            // triangles.
            item.localToWorld = glm::scale(
                item.localToWorld,
                Vec3(sprite->flipX ? -size.x : size.x, sprite->flipY ? -size.y : size.y, 1));
        } else if (auto* trail = dynamic_cast<TrailRenderer*>(renderer)) {
            // One point has no length to draw, so a trail needs at least two.
            if (trail->positionCount() < 2)
                continue;
            item.kind = DrawItem::Kind::Trail;
            item.color = trail->startColor;
        } else {
            continue;  // a kind this list does not know how to draw
        }
        items.push_back(std::move(item));
    }
    for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
        // Particle items leave sortingOrder at its default 0, so they mix by depth with renderers
        // of order 0.
        if (system->particleCount() == 0 || !MaskContains(mask, system->object().layer()))
            continue;
        DrawItem item;
        item.kind = DrawItem::Kind::Particles;
        item.particles = system;
        item.localToWorld = system->transform().localToWorld();
        item.color = system->startColor;
        item.material = ParticleMaterial(*system);
        item.depth = DepthOf(camera, system->transform().position());
        items.push_back(std::move(item));
    }
    // Sorting order outranks depth: items of order 0 at depths 4 and 10 and one of order 1 at
    // depth 20 come out as 10, 4, 20. Full ties keep the order of collection, renderers before
    // particles.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });
    return items;
}

std::array<Vec3, 4> BillboardCorners(const Camera& camera, Vec3 centre, float size) {
    const Quat turn = camera.transform().rotation();
    // Half edges along the camera's own right and up axes. For size 2 and an unrotated camera the
    // corners lie 1 away from the centre in x and y, at the same z.
    const Vec3 right = turn * Vec3(size * 0.5f, 0, 0);
    const Vec3 up = turn * Vec3(0, size * 0.5f, 0);
    return {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
}

}  // namespace engine
