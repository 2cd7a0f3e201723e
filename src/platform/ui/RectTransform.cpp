/*
 * Computes where a canvas element lies by climbing its ancestors on every call: ContentRectOf gets
 * the parent's rectangle first, then Layout places the element inside it, and a root canvas or the
 * screen ends the climb. No rectangle is stored, so a changed anchor or offset counts at the next
 * query. Offsets are canvas units while rectangles are pixels, and the canvas scale converts
 * between them.
 */
#include "platform/ui/RectTransform.h"

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"

namespace engine {

namespace {

Rect Screen() {
    if (CanvasSystem* system = CanvasSystem::Current())
        return system->screenRect();
    return {0, 0, 1280, 720};
}

float ScaleAt(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
            return canvas->effectiveScale();
    return 1;
}

}  // namespace

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = object().parent() ? ContentRectOf(*object().parent()) : Screen();
    const float scale = canvasScale();
    // The span becomes canvas units before it is subtracted: half of an 800 pixel parent at scale
    // 2 is 200 units, so a size of 300 stores a sizeDelta of 100.
    const Vec2 span = (anchorMax - anchorMin) * Vec2{parent.width, parent.height} / scale;
    sizeDelta = size - span;
}

void RectTransform::SetStretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Rect RectTransform::Layout(const Rect& parent, float scale) const {
    const Vec2 parentMin{parent.x, parent.y};
    const Vec2 parentSize{parent.width, parent.height};
    const Vec2 anchorLow = parentMin + anchorMin * parentSize;
    const Vec2 anchorHigh = parentMin + anchorMax * parentSize;
    const Vec2 size = (anchorHigh - anchorLow) + sizeDelta * scale;
    // With both anchors at 500 pixels, a pivot of 0 and a position of 10 at scale 2, the left edge
    // lands on 520.
    const Vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * scale;
    const Vec2 low = pivotPoint - pivot * size;
    return {low.x, low.y, size.x, size.y};
}

Rect RectTransform::canvasRect() const {
    return ContentRectOf(object());
}

Rect RectTransform::windowRect() const {
    return CanvasToWindow(canvasRect(), Screen().height);
}

float RectTransform::canvasScale() const {
    return ScaleAt(object());
}

Rect ContentRectOf(const SceneObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return Screen();
    const Rect parent = object.parent() ? ContentRectOf(*object.parent()) : Screen();
    if (const auto* rect = object.GetComponent<RectTransform>())
        return rect->Layout(parent, ScaleAt(object));
    return parent;
}

Rect CanvasToWindow(const Rect& canvas, float screenHeight) {
    return {canvas.x, screenHeight - canvas.y - canvas.height, canvas.width, canvas.height};
}

}  // namespace engine
