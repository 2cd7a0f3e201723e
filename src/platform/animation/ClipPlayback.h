#pragma once

#include <array>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Handle.h"
#include "platform/animation/AnimationClip.h"

namespace engine {

class SceneObject;

// The pieces the clip players (Animation, Animator) share: where a playhead stands, which events
// it crossed during a step, blending poses and handing events to the receivers.
namespace clip_playback {

// Clip time shown after `elapsed` seconds of play (elapsed grows past the length on loops).
float LocalTime(WrapMode wrap, float length, double elapsed);

// True once a clip that ends (Once) has played to its end.
bool Ended(WrapMode wrap, float length, double elapsed);

struct PendingEvent {
    float fraction = 0;  // how far into the frame step it was reached, 0..1
    const AnimationEventData* data = nullptr;
    const AnimationClip* clip = nullptr;
    const void* owner = nullptr;  // the state that reached it
    std::uint64_t play = 0;       // the owner's play count when it was reached
};

// The most passes through a clip one step delivers events for (a very short looping clip with a
// very long step would otherwise emit without end).
constexpr int kMaxPassesPerStep = 1000;

// Appends the events whose position lies in (from, to], or [from, to] when `includeStart` (the
// first step after a start or a jump). Each pass through the clip (each loop, each ping-pong
// direction) reaches each of its events once.
void CollectEvents(const AnimationClip& clip, WrapMode wrap, double from, double to,
                   bool includeStart, const void* owner, std::uint64_t play,
                   std::vector<PendingEvent>& out);

// What a player keeps between frames for posing: the objects found below its root by path, and
// the property curves already reported as unusable (each once).
struct PoseTargets {
    std::unordered_map<std::string, Handle<SceneObject>> objects;
    std::set<std::string> reported;

    // The object at `path` below `root` ("" is the root itself); null when there is none.
    SceneObject* Find(SceneObject& root, const std::string& path);
    // The remembered object of a non-empty `path`. The entry keeps its address for as long as
    // these targets live, so a player can bind a clip's curves to it once and skip the lookup.
    Handle<SceneObject>& Entry(const std::string& path) { return objects[path]; }
    // The object of `entry`, found again below `root` when it is gone or no longer below it.
    static SceneObject* Resolve(SceneObject& root, const std::string& path,
                                Handle<SceneObject>& entry);
};

// What a player keeps for one transform curve of a clip it holds: the curve's entry in its
// PoseTargets (null for the root itself) and the key the curve was sampled at last. Made when
// the player first poses the clip, dropped when the clip is replaced.
struct CurveBinding {
    Handle<SceneObject>* target = nullptr;
    std::size_t key = 0;
};
using CurveBindings = std::vector<CurveBinding>;
void BindCurves(const AnimationClip& clip, PoseTargets& targets, CurveBindings& out);

// Weighted blend of the poses of several clips, applied to the objects below a root: placements,
// active flags and component fields.
class PoseBlend {
  public:
    // `bindings`, when given, are the clip's curves bound by BindCurves.
    void Add(const AnimationClip& clip, float localTime, float weight,
             std::span<CurveBinding> bindings = {});
    // Writes the blended local placements and values.
    void Apply(SceneObject& root, PoseTargets& targets);
    bool empty() const { return channels_.empty() && properties_.empty(); }

  private:
    struct PropertyChannel {
        const PropertyCurve* curve = nullptr;  // path, component and field
        const AnimationClip* clip = nullptr;   // for reports
        float weight = 0;
        std::array<float, 4> sum{};  // weighted sum of the interpolated values
        std::array<float, 4> stepped{};
        float steppedWeight = -1;  // the strongest clip's step value wins
    };
    void ApplyProperty(SceneObject& root, const PropertyChannel& channel, PoseTargets& targets);
    std::vector<PropertyChannel> properties_;

    struct Channel {
        const std::string* path = nullptr;  // of the clip's curve, alive while the pose is
        AnimatedProperty property = AnimatedProperty::Position;
        Handle<SceneObject>* target = nullptr;  // the bound entry, else looked up by path
        float weight = 0;
        Vec3 vector{0, 0, 0};
        Quat rotation{0, 0, 0, 0};
    };
    std::vector<Channel> channels_;
};

// Sorts the events of a step by when they were reached and delivers each one to the
// AnimationEventReceivers of `object`. `stillPlaying(owner, play)` is asked before each event, so a
// state stopped or restarted by an earlier receiver delivers nothing more from this step. Events
// nobody handles are logged once per function name and clip in `unhandled`.
template <class StillPlaying>
void Deliver(SceneObject& object, std::vector<PendingEvent>& events, StillPlaying&& stillPlaying,
             std::set<std::string>& unhandled);

void SortByReach(std::vector<PendingEvent>& events);
// Delivers one event; false when no receiver handled it.
bool DeliverOne(SceneObject& object, const PendingEvent& event);
void ReportUnhandled(const SceneObject& object, const PendingEvent& event,
                     std::set<std::string>& unhandled);

template <class StillPlaying>
void Deliver(SceneObject& object, std::vector<PendingEvent>& events, StillPlaying&& stillPlaying,
             std::set<std::string>& unhandled) {
    SortByReach(events);
    for (const PendingEvent& e : events) {
        if (!stillPlaying(e.owner, e.play))
            continue;
        if (!DeliverOne(object, e))
            ReportUnhandled(object, e, unhandled);
    }
}

}  // namespace clip_playback

}  // namespace engine
