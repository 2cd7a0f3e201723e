#pragma once

#include <array>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Material.h"

namespace engine {

class Camera;
class ParticleSystem;
class Renderer;
class World;
struct Mesh;

// One thing a camera draws this frame, in the order it is drawn.
struct DrawItem {
    enum class Kind { Mesh, Sprite, Particles, Trail };
    Kind kind = Kind::Mesh;
    // The renderer (meshes, sprites, trails) or the particle system drawn.
    const Renderer* renderer = nullptr;
    const ParticleSystem* particles = nullptr;
    // The triangles (a quad for sprites); null for particles and trails, which are built from
    // their points.
    const Mesh* mesh = nullptr;
    // Object space to world; for sprites scaled to the picture's size and flips.
    Mat4 localToWorld{1.0f};
    Color color = Color::White();
    MaterialPtr material;
    int sortingOrder = 0;
    // Distance in front of the camera of the object's origin.
    float depth = 0;
};

// What `camera` draws: enabled renderers and playing or living particle systems on active
// objects whose layer is in its culling mask, ordered by sorting order and then from far to
// near. The window backend walks this list; tests read it.
std::vector<DrawItem> CollectDrawItems(const World& world, const Camera& camera);

// The corners of a square of `size` around `centre` that faces the camera (bottom left, bottom
// right, top right, top left as seen through it).
std::array<Vec3, 4> BillboardCorners(const Camera& camera, Vec3 centre, float size);

}  // namespace engine
