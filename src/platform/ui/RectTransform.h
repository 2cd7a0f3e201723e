#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

// The rectangle of a canvas UI element, laid out inside the rectangle of its parent element.
//
// Layout space is canvas space: screen pixels with the origin at the bottom left and y growing
// upwards, the same as touch space, so pointer positions from the input can be compared with it
// directly. Anchors and the pivot are fractions of the parent's rectangle ((0, 0) bottom left,
// (1, 1) top right); `anchoredPosition` and `sizeDelta` are canvas units (pixels divided by the
// canvas scale factor).
//
// The element's size is the span between its anchors plus `sizeDelta`: with both anchors on one
// point `sizeDelta` is the whole size, with the anchors stretched to the parent's corners it is
// what is added to (or, negative, taken from) the parent's size. The pivot is the point of the
// element that sits `anchoredPosition` away from the pivot-weighted point between the anchors.
//
// An object under a canvas without this component takes its parent's rectangle; the root canvas
// covers the whole screen whatever its own values say.
class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    // Fixes the size (in canvas units) whatever the anchors span in the current parent.
    void SetSize(Vec2 size);
    // Anchors, pivot and position for a child that fills its parent exactly.
    void SetStretchToParent();

    // This element's rectangle for a parent rectangle, both in canvas space (x, y = bottom left
    // corner), with `scale` pixels per canvas unit.
    Rect Layout(const Rect& parent, float scale) const;
    // The element's rectangle on the screen now, in canvas space.
    Rect canvasRect() const;
    // The same rectangle in window pixels (origin top left), as the draw list uses.
    Rect windowRect() const;
    // Pixels per canvas unit of the canvas this element lies in (1 outside any canvas).
    float canvasScale() const;
};

// The rectangle the object's children are laid out in: its own element's rectangle, the screen
// for a root canvas, or what its parent passes on. Canvas space.
Rect ContentRectOf(const SceneObject& object);
// Canvas space (origin bottom left) to window pixels (origin top left) for a screen this high.
Rect CanvasToWindow(const Rect& canvas, float screenHeight);

}  // namespace engine
