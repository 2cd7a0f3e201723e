/*
 * Samples each watched thing once per frame as a short text and writes a trace event when that
 * text settles. LateUpdate pairs every watch with a Seen record by index, has Sample produce the
 * text, and compares it with the last frame's text and the last one written. Sample also uses the
 * record to remember a target's rest placement and whether it has turned. Rounding and thresholds
 * keep the texts coarse, so tiny changes do not count as new values.
 */
#include "framework/scenes/TraceWatch.h"

#include <cmath>
#include <cstdio>

#include "framework/EngineAccess.h"
#include "framework/effects/EffectRoot.h"
#include "framework/input/GamePad.h"
#include "framework/ui/TransitionEffect.h"
#include "framework/ui/UIScreen.h"
#include "framework/ui/UIScreenManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/animation/Animator.h"
#include "platform/image/Texture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace framework {

namespace {

// Rounds to the nearest tenth: 0.26 gives "3".
std::string Tenths(float value) {
    return std::to_string(static_cast<int>(std::lround(value * 10)));
}

std::string Hundredths(const engine::Color& c) {
    // Four ints of up to 11 characters, three commas and the terminator need 48 bytes.
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", static_cast<int>(std::lround(c.r * 100)),
                  static_cast<int>(std::lround(c.g * 100)),
                  static_cast<int>(std::lround(c.b * 100)),
                  static_cast<int>(std::lround(c.a * 100)));
    return text;
}

// The angle between two rotations, in degrees.
float DegreesBetween(const engine::Quat& a, const engine::Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding error from making acos return NaN. A dot of 0.7071 gives 2 * 45 = 90 degrees.
    const float dot = std::fabs(glm::dot(a, b));
    return glm::degrees(2.0f * std::acos(std::min(1.0f, dot)));
}

}  // namespace

std::string TraceWatch::Sample(const Watch& watch, Seen& seen) const {
    engine::SceneObject* target = watch.target.get();
    // These kinds look at the whole engine or world and need no target, so they are answered
    // before the null check below. The others fall through to the second switch.
    switch (watch.kind) {
        case Kind::Vibration: {
            const engine::Vec2 motors = GamePad::vibration();
            return motors.x > 0 || motors.y > 0 ? "on" : "off";
        }
        case Kind::Effects: {
            int playing = 0;
            for (EffectRoot* root : CurrentWorld().FindObjectsOfType<EffectRoot>())
                playing += root->isPlaying() ? 1 : 0;
            return std::to_string(playing);
        }
        case Kind::Particles:
            for (engine::ParticleSystem* system :
                 CurrentWorld().FindObjectsOfType<engine::ParticleSystem>())
                if (system->particleCount() > 0)
                    return "alive";
            return "none";
        case Kind::Transition:
            for (TransitionEffect* effect : CurrentWorld().FindObjectsOfType<TransitionEffect>())
                if (effect->alpha() >= 0.99f)
                    return "covered";
            return "clear";
        case Kind::Selected: {
            const engine::SceneObject* selected =
                CurrentEngine()->Service<engine::EventSystem>().currentSelected();
            return selected ? selected->name() : "none";
        }
        default:
            break;
    }
    if (target == nullptr)
        return "missing";
    switch (watch.kind) {
        case Kind::Active:
            return target->activeInHierarchy() ? "on" : "off";
        case Kind::Turn: {
            const engine::Quat now = target->transform().localRotation();
            // Rest is the rotation at the first sample that finds the target, not one stored with
            // the watch.
            if (!seen.hasRest) {
                seen.hasRest = true;
                seen.restRotation = now;
            }
            // Latched: once a quarter turn is seen, the value stays "turned" even when the target
            // comes back to rest.
            seen.turned = seen.turned || DegreesBetween(now, seen.restRotation) >= 90;
            return seen.turned ? "turned" : "still";
        }
        case Kind::Moving: {
            const engine::Vec3 position = target->transform().localPosition();
            const engine::Quat rotation = target->transform().localRotation();
            if (!seen.hasRest) {
                seen.hasRest = true;
                seen.restPosition = position;
                seen.restRotation = rotation;
            }
            // Compared with the rest placement, not with the previous frame, so a target that
            // stops elsewhere still reads "moving" and reads "still" only back at rest. The small
            // tolerances absorb rounding.
            const bool moved = glm::length(position - seen.restPosition) > 1e-4f ||
                               DegreesBetween(rotation, seen.restRotation) > 0.01f;
            return moved ? "moving" : "still";
        }
        case Kind::Color:
            if (const auto* graphic = target->GetComponent<engine::Graphic>())
                return Hundredths(graphic->color);
            return "missing";
        case Kind::Sprite:
            if (const auto* image = target->GetComponent<engine::Image>())
                return image->sprite() ? image->sprite()->name() : "none";
            return "missing";
        case Kind::AnimatorState:
            if (const auto* animator = target->GetComponent<engine::Animator>())
                return animator->runtimeController() && animator->layerCount() > 0
                           ? std::string(animator->GetCurrentStateInfo(0).name)
                           : "none";
            return "missing";
        case Kind::Scroll:
            if (const auto* scroll = target->GetComponent<engine::ScrollRect>())
                return Tenths(scroll->vertical || !scroll->horizontal
                                  ? scroll->verticalNormalizedPosition()
                                  : scroll->horizontalNormalizedPosition());
            return "missing";
        case Kind::Alpha:
            // The ends have a margin of 0.01, so a fade that stops at 0.995 reads "1".
            if (const auto* group = target->GetComponent<engine::CanvasGroup>())
                return group->alpha <= 0.01f ? "0" : group->alpha >= 0.99f ? "1" : "fading";
            return "missing";
        case Kind::Screen:
            if (const auto* manager = target->GetComponent<UIScreenManager>()) {
                const UIScreen* screen = manager->activeScreen();
                return screen ? screen->object().name() : "none";
            }
            return "missing";
        default:
            return "missing";
    }
}

void TraceWatch::LateUpdate() {
    // Records belong to positions in m_Watches, so reordering that list at run time would hand a
    // watch another one's history.
    m_Seen.resize(m_Watches.size());
    for (std::size_t i = 0; i < m_Watches.size(); ++i) {
        Seen& seen = m_Seen[i];
        std::string value = Sample(m_Watches[i], seen);
        // Counts frames in a row with the same text. For off, off, on, off, off the count runs 1,
        // 2, 1, 1, 2: "off" is written at the second frame, the single "on" never, and the last
        // "off" is not repeated because it equals the written text.
        seen.held = value == seen.candidate ? seen.held + 1 : 1;
        if (seen.held >= k_HoldFrames && value != seen.written) {
            seen.written = value;
            engine::Trace::Event("watch", {{"name", m_Watches[i].name}, {"value", seen.written}});
        }
        // Comes last because the move empties value, which the comparisons above still need.
        seen.candidate = std::move(value);
    }
}

}  // namespace framework
