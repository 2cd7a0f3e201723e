/*
 * Works out a canvas's root, scale and drawing order from the objects above it, and registers it
 * with the canvas system while enabled. Scale and screen placement come from the root canvas,
 * whereas sorting order comes from the nearest sorting root.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

const Canvas* Canvas::rootCanvas() const {
    const std::uint64_t revision = world().hierarchyRevision();
    // The cached root holds while the hierarchy revision is unchanged, which saves walking the
    // parents on each query.
    if (rootRevision_ == revision)
        return root_;
    const Canvas* root = this;
    // The walk does not stop at the first canvas found: each higher one overwrites it, leaving the
    // topmost.
    for (const SceneObject* o = object().parent(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>())
            root = c;
    root_ = root;
    rootRevision_ = revision;
    return root;
}

float Canvas::ScaleFor(Vec2 area) const {
    const Canvas* root = rootCanvas();
    if (root->referenceResolution.x > 0 && root->referenceResolution.y > 0) {
        // The smaller ratio makes the reference area fit both ways: 1600 x 900 over 800 x 600
        // gives min(2, 1.5) = 1.5. An empty area falls back to 1.
        const float fit =
            std::min(area.x / root->referenceResolution.x, area.y / root->referenceResolution.y);
        return fit > 0 ? fit : 1;
    }
    return root->scaleFactor > 0 ? root->scaleFactor : 1;
}

float Canvas::effectiveScale() const {
    const CanvasSystem* system = CanvasSystem::Current();
    const Rect screen = system ? system->screenRect() : Rect{};
    return ScaleFor({screen.width, screen.height});
}

bool Canvas::drawnOverScreen() const {
    const Canvas* root = rootCanvas();
    return root->renderMode == CanvasRenderMode::ScreenSpaceOverlay ||
           (root->renderMode == CanvasRenderMode::ScreenSpaceCamera && !root->worldCamera);
}

int Canvas::effectiveSortingOrder() const {
    // Starts at this canvas's own object. A nested canvas of order 5 without overrideSorting,
    // directly under a root of order 2, gets 2.
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->isSortingRoot())
            return c->sortingOrder;
    return sortingOrder;
}

void Canvas::OnEnable() {
    if (CanvasSystem* system = CanvasSystem::Current()) {
        // Numbered before it is added, so the system receives it with its new place among canvases
        // of equal order.
        enableSequence_ = system->NextCanvasSequence();
        system->AddCanvas(*this);
    }
    // A canvas on the screen takes input from now on.
    EventSystem::Current();
}

void Canvas::OnDisable() {
    if (CanvasSystem* system = CanvasSystem::Existing())
        system->RemoveCanvas(*this);
}

}  // namespace engine
