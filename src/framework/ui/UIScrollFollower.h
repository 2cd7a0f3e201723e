#pragma once

// The base of the scroll views that follow the focus: each frame, when the focused element lies
// in the scroll view's content but partly outside its viewport, the view scrolls towards it (at
// least 32 canvas units' worth of speed, 4 x per second), so gamepad navigation never selects
// something out of sight. The mouse wheel over the view reaches it even where another element
// lies in front (a frame, a hint): the wheel is relayed to every scroll handler under the pointer
// in the view's canvas that the input module's own wheel event did not reach.

#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/ui/ScrollRect.h"

namespace framework {

class UIScrollFollower : public engine::Component {
  public:
    static constexpr float k_MinimumDistance = 32;
    static constexpr float k_SpeedFactor = 4;
    static constexpr int k_MaxClimb = 10;
    static constexpr float k_MinimumWheel = 0.1f;

    // Without one, the scroll view on the own object.
    engine::ComponentRef<engine::ScrollRect> m_ScrollRect;

    template <class V>
    void Fields(V& v) {
        v("m_ScrollRect", m_ScrollRect);
    }

  protected:
    engine::ScrollRect* Scroll() const;
    // The focused element's child of the content and the viewport, in canvas space; none when
    // the focus is not inside this scroll view.
    struct Placement {
        engine::Rect element;
        engine::Rect viewport;
    };
    std::optional<Placement> FocusedPlacement() const;
    float FrameTime() const;
    // Relays this frame's wheel when its movement along the axis is at least k_MinimumWheel.
    void RelayWheel(bool horizontal) const;
};

}  // namespace framework
