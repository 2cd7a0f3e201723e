#pragma once

// Writes a "watch" line to the trace whenever something it watches settles on a new value, so a
// headless run shows what moved, faded or changed on screen without a sound to tell it:
//
//   {"type": "TraceWatch", "m_Watches": [
//     {"name": "spinner", "kind": "Turn", "target": "menu/widgets/spinner"},
//     {"name": "swatch", "kind": "Color", "target": "menu/widgets/swatch"}]}
//
// A value is written once it has held for k_HoldFrames frames, so a fade is reported where it
// ends, not at every step.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"

namespace framework {

class TraceWatch : public engine::Component {
    ENGINE_COMPONENT(TraceWatch)
  public:
    enum class Kind {
        Active = 0,         // the target is active in the hierarchy: "on" / "off"
        Turn = 1,           // "turned" once the target has turned a quarter from where it began
        Moving = 2,         // the target's local placement left its rest: "moving" / "still"
        Color = 3,          // a graphic's colour as "r,g,b,a" in hundredths
        Sprite = 4,         // an image's picture file
        AnimatorState = 5,  // the state of an animator's first layer
        Scroll = 6,         // a scroll view's position in tenths (across when it scrolls only so)
        Alpha = 7,          // a canvas group's alpha: "0", "1" or "fading"
        Screen = 8,         // the active screen of a screen manager
        Vibration = 9,      // the gamepad motors: "on" / "off"
        Effects = 10,       // how many effects play
        Particles = 11,     // "alive" while any particle system has particles, else "none"
        Transition = 12,    // "covered" while a transition overlay is fully in, else "clear"
        Selected = 13,      // the name of the focused UI element, or "none"
    };

    struct Watch {
        std::string name;
        Kind kind = Kind::Active;
        engine::ObjectRef target;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("kind", kind);
            v("target", target);
        }
    };

    static constexpr int k_HoldFrames = 2;

    std::vector<Watch> m_Watches;

    template <class V>
    void Fields(V& v) {
        v("m_Watches", m_Watches);
    }

  protected:
    void LateUpdate() override;

  private:
    struct Seen {
        std::string candidate;
        int held = 0;
        std::string written;
        bool hasRest = false;
        engine::Vec3 restPosition{0, 0, 0};
        engine::Quat restRotation{1, 0, 0, 0};
        bool turned = false;
    };
    std::string Sample(const Watch& watch, Seen& seen) const;
    std::vector<Seen> m_Seen;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::TraceWatch::Kind> {
    static constexpr std::string_view names[] = {
        "Active", "Turn",   "Moving",    "Color",   "Sprite",    "AnimatorState", "Scroll",
        "Alpha",  "Screen", "Vibration", "Effects", "Particles", "Transition",    "Selected"};
};
