#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

// Where a canvas is drawn: over the whole screen after everything else; by a camera, laid over
// its picture (so an off-screen picture of that camera shows it too); or in the scene as a
// flat rectangle, seen by every camera whose culling mask holds the canvas's layer.
enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::string_view names[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera",
                                                 "WorldSpace"};
};

// The root of a tree of canvas UI elements drawn over the screen (screen space; the root canvas
// covers the whole screen). Canvases are drawn in ascending `sortingOrder`, canvases of equal
// order in the order they were enabled; within a canvas the elements are drawn in tree order,
// parents before children, so later siblings lie on top. Pointer ray casts go front to back in
// the reverse order.
//
// A canvas below another canvas belongs to it unless `overrideSorting` is set: then it is drawn
// and ray-cast as a canvas of its own with its own `sortingOrder`, while still laid out, faded
// and clipped by its ancestors.
//
// Canvas units are pixels divided by the scale factor: `scaleFactor` as authored, or, when
// `referenceResolution` is set, the factor that fits that resolution into the screen
// (min(width / reference width, height / reference height)).
class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;
    Vec2 referenceResolution{0, 0};
    // Root canvases only. A camera canvas without a camera object is drawn over the screen; it
    // is drawn by its camera only while the camera's culling mask holds the canvas's layer.
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    ObjectRef worldCamera;

    template <class V>
    void Fields(V& v) {
        v("renderMode", renderMode);
        v("worldCamera", worldCamera);
        v("sortingOrder", sortingOrder);
        v("overrideSorting", overrideSorting);
        v("scaleFactor", scaleFactor);
        v("referenceResolution", referenceResolution);
    }

    // No canvas above this one.
    bool isRootCanvas() const;
    const Canvas* rootCanvas() const;
    // Draws as a batch of its own: a root canvas, or a nested one with `overrideSorting`.
    bool isSortingRoot() const { return overrideSorting || isRootCanvas(); }
    // Pixels per canvas unit (of the root canvas for a nested one), over the screen, or over an
    // area of that size when given.
    float effectiveScale() const;
    float ScaleFor(Vec2 areaSize) const;
    // Drawn over the whole screen (an overlay, or a camera canvas that names no camera).
    bool drawnOverScreen() const;
    // Order among the canvases this frame (the sorting root's order for a nested canvas).
    int effectiveSortingOrder() const;
    // The order in which canvases of the same sorting order are drawn.
    long long enableSequence() const { return enableSequence_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    long long enableSequence_ = 0;
    // The root canvas as of the world's hierarchy revision `rootRevision_`.
    mutable const Canvas* root_ = nullptr;
    mutable std::uint64_t rootRevision_ = UINT64_MAX;
};

}  // namespace engine
