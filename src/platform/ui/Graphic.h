#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

// Base of the elements that draw something on a canvas (images, raw images, texts). A graphic
// with `raycastTarget` is what pointer ray casts hit; the hit goes to its object and from there
// up the tree to the handlers.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    template <class V>
    void GraphicFields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    // A colour multiplied into `color` when drawing, set by a selectable for its state (normal,
    // highlighted, pressed, ...). Not authored.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // Appends what this graphic draws over `rect` (window pixels) at the given group alpha, with
    // `scale` pixels per canvas unit.
    void AppendTo(UiDrawList& list, const Rect& rect, float groupAlpha, float scale) const;

  protected:
    // The command with the rectangle and final colour filled in; kind and content are the
    // subclass's.
    virtual void Describe(UiDrawCommand& command, float scale) const = 0;

  private:
    Color tint_ = Color::White();
};

}  // namespace engine
