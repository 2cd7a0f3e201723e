/*
 * Turns elapsed play time into poses and animation events. For a pose, LocalTime folds the elapsed
 * time into the clip, PoseBlend::Add sums weighted samples into channels, and Apply divides the
 * sums by their weights and writes them to the objects. Events take a separate path: CollectEvents
 * gathers those a step passes over, SortByReach orders them, and DeliverOne hands one to the
 * receivers. PoseTargets carries found objects and warnings already given from one pose to the
 * next. Channels and pending events point into the clips, which must stay alive until they are
 * used.
 */
#include "platform/animation/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/animation/PropertyWriter.h"

namespace engine::clip_playback {

// For a length of 2, Loop turns 5 into 1 and PingPong turns 3 into 1 on its way back (4 - 3),
// while the other modes hold 2 from there on. Loop at exactly 2 gives 0, the start, not the end.
// The first check also keeps a zero length away from fmod.
float LocalTime(WrapMode wrap, float length, double elapsed) {
    if (length <= 0 || elapsed <= 0)
        return 0;
    switch (wrap) {
        case WrapMode::Loop:
            return static_cast<float>(std::fmod(elapsed, double(length)));
        case WrapMode::PingPong: {
            double m = std::fmod(elapsed, 2.0 * length);
            return static_cast<float>(m <= length ? m : 2.0 * length - m);
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return static_cast<float>(std::min(elapsed, double(length)));
}

// Only Once can end; ClampForever goes on holding its last pose.
bool Ended(WrapMode wrap, float length, double elapsed) {
    return wrap == WrapMode::Once && elapsed >= length;
}

// A step covers the times after `from` up to and including `to`, so an event on the edge between
// two steps belongs to the earlier one. includeStart adds `from` itself, without which an event at
// time 0 would be missed when play begins there.
void CollectEvents(const AnimationClip& clip, WrapMode wrap, double from, double to,
                   bool includeStart, const void* owner, std::uint64_t play,
                   std::vector<PendingEvent>& out) {
    const auto& events = clip.events();
    if (events.empty() || to < from)
        return;
    const double length = clip.length();
    const double span = to - from;
    // An event at 2.5 in a step from 1 to 3 gets the fraction 0.75; a step without span gets 0
    // instead of a division by zero.
    auto reach = [&](const AnimationEventData& e, double at) {
        bool after = at > from || (includeStart && at == from);
        if (after && at <= to)
            out.push_back(
                {span > 0 ? static_cast<float>((at - from) / span) : 0.0f, &e, &clip, owner, play});
    };
    bool repeats = (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) && length > 0;
    if (!repeats) {
        for (const auto& e : events)
            reach(e, e.time);
        return;
    }
    // With a length of 2, a step from 3 to 6.5 touches passes 1 to 3. When there are too many, the
    // latest are kept: were the limit 4, passes 0 to 9 would shrink to 6 to 9 and events in the
    // earlier ones would be dropped.
    double first = std::floor(std::max(from, 0.0) / length);
    double last = std::floor(to / length);
    if (last - first >= kMaxPassesPerStep)
        first = last - (kMaxPassesPerStep - 1);
    for (double k = first; k <= last; k += 1) {
        const double start = k * length;
        bool backwards = wrap == WrapMode::PingPong && std::fmod(k, 2.0) == 1.0;
        if (!backwards) {
            for (const auto& e : events)
                reach(e, start + e.time);
        } else {
            // On the way back an event at 0.5 of a 2 second clip comes 1.5 seconds into the pass,
            // so in pass 1 it is reached at 3.5.
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                reach(*it, start + length - it->time);
        }
    }
}

// Weights need not add up to 1, since Apply divides by the sum each channel received. Positions 2
// at weight 0.25 and 6 at 0.75 give 5, but a channel that only the first clip animates gets 2 in
// full, with no mix of the object's present value.
void PoseBlend::Add(const AnimationClip& clip, float localTime, float weight,
                    std::span<CurveBinding> bindings) {
    if (weight <= 0)
        return;
    const std::vector<TransformCurve>& curves = clip.curves();
    // Bindings are matched to curves by index, so they must come from BindCurves on this same
    // clip; if the counts differ they are ignored and paths are looked up instead.
    const bool bound = bindings.size() == curves.size();
    // A clip holds one curve per path and property, so the first clip of a pose needs no search.
    const bool first = channels_.empty();
    if (first)
        channels_.reserve(curves.size());
    for (std::size_t index = 0; index < curves.size(); ++index) {
        const TransformCurve& curve = curves[index];
        Channel* channel = nullptr;
        if (!first) {
            auto it = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& c) {
                return c.property == curve.property && *c.path == curve.path;
            });
            if (it != channels_.end())
                channel = &*it;
        }
        if (!channel) {
            channel = &channels_.emplace_back();
            channel->path = &curve.path;
            channel->property = curve.property;
            channel->target = bound ? bindings[index].target : nullptr;
        }
        channel->weight += weight;
        std::size_t unboundKey = 0;
        std::size_t& key = bound ? bindings[index].key : unboundKey;
        if (curve.property == AnimatedProperty::Rotation) {
            Quat q = curve.SampleRotation(localTime, key);
            // Keep every contribution on the same hemisphere so the sum blends the short way.
            if (glm::dot(channel->rotation, q) < 0)
                q = -q;
            channel->rotation += q * weight;
        } else {
            channel->vector += curve.SampleVector(localTime, key) * weight;
        }
    }
    for (const PropertyCurve& curve : clip.propertyCurves()) {
        auto it = std::find_if(properties_.begin(), properties_.end(), [&](const auto& p) {
            return p.curve->path == curve.path && p.curve->component == curve.component &&
                   p.curve->field == curve.field;
        });
        if (it == properties_.end()) {
            properties_.push_back({&curve, &clip});
            it = properties_.end() - 1;
        }
        it->weight += weight;
        const std::array<float, 4> value = curve.Sample(localTime);
        for (std::size_t i = 0; i < value.size(); ++i)
            it->sum[i] += value[i] * weight;
        // Values that switch rather than blend come from the heaviest clip. At 0.4 and 0.6 the
        // second wins, and at equal weights the earlier one stays.
        if (weight > it->steppedWeight) {
            it->stepped = curve.SampleStep(localTime);
            it->steppedWeight = weight;
            it->curve = &curve;
        }
    }
}

SceneObject* PoseTargets::Find(SceneObject& root, const std::string& path) {
    if (path.empty())
        return &root;
    return Resolve(root, path, objects[path]);
}

// The stored handle is used while its object lives and is still below root; otherwise the path is
// searched again. A failed search stores an empty handle, so the next call searches once more and
// can find a child added since.
SceneObject* PoseTargets::Resolve(SceneObject& root, const std::string& path,
                                  Handle<SceneObject>& entry) {
    SceneObject* target = entry.get();
    if (!target || !target->IsDescendantOf(root)) {
        target = root.FindChild(path);
        entry = target ? target->handle() : Handle<SceneObject>{};
    }
    return target;
}

// The bindings keep pointers to entries of targets, so targets must outlive them. A null target
// marks the root object, which Apply reaches through Find and its empty path.
void BindCurves(const AnimationClip& clip, PoseTargets& targets, CurveBindings& out) {
    out.clear();
    out.reserve(clip.curves().size());
    for (const TransformCurve& curve : clip.curves())
        out.push_back({curve.path.empty() ? nullptr : &targets.Entry(curve.path), 0});
}

void PoseBlend::ApplyProperty(SceneObject& root, const PropertyChannel& channel,
                              PoseTargets& targets) {
    const PropertyCurve& curve = *channel.curve;
    SceneObject* target = targets.Find(root, curve.path);
    if (!target)
        return;
    const bool on = channel.stepped[0] >= 0.5f;
    if (curve.isActiveFlag()) {
        target->SetActive(on);
        return;
    }
    Component* component = nullptr;
    for (const auto& c : target->components())
        if (!c->destroyed() && c->TypeName() == curve.component) {
            component = c.get();
            break;
        }
    // The same failure would come back with every pose, so the set in targets holds it to one
    // warning for each clip, path, component and field.
    auto report = [&](const std::string& why) {
        const std::string key =
            channel.clip->name() + "|" + curve.path + "|" + curve.component + "|" + curve.field;
        if (targets.reported.insert(key).second)
            Log::Warning("clip '" + channel.clip->name() + "' cannot animate " + curve.component +
                         "." + curve.field + " on '" + target->name() + "': " + why);
    };
    if (!component)
        return report("the object has no " + curve.component);
    if (curve.field == "enabled") {
        component->SetEnabled(on);
        return;
    }
    std::array<float, 4> blended{};
    for (std::size_t i = 0; i < blended.size(); ++i)
        blended[i] = channel.sum[i] / channel.weight;
    PropertyWriter writer(curve.field, curve.width, blended, channel.stepped);
    switch (writer.Write(*component)) {
        case PropertyWriter::Outcome::Written:
            break;
        case PropertyWriter::Outcome::NoSuchField:
            return report("it has no such field");
        case PropertyWriter::Outcome::NotAnimatable:
            return report("the field is not a number, a vector, a colour or a flag");
        case PropertyWriter::Outcome::TooFewNumbers:
            return report("the keys have too few numbers for the field");
    }
}

void PoseBlend::Apply(SceneObject& root, PoseTargets& targets) {
    for (const Channel& c : channels_) {
        if (c.weight <= 0)
            continue;
        SceneObject* target =
            c.target ? PoseTargets::Resolve(root, *c.path, *c.target) : targets.Find(root, *c.path);
        if (!target)
            continue;
        Transform& t = target->transform();
        switch (c.property) {
            case AnimatedProperty::Position:
                t.SetLocalPosition(c.vector / c.weight);
                break;
            case AnimatedProperty::Scale:
                t.SetLocalScale(c.vector / c.weight);
                break;
            // Opposite rotations can cancel to zero length, which cannot be normalised; the object
            // then keeps the rotation it has.
            case AnimatedProperty::Rotation:
                if (glm::length(c.rotation) > 0)
                    t.SetLocalRotation(glm::normalize(c.rotation));
                break;
        }
    }
    for (const PropertyChannel& p : properties_)
        if (p.weight > 0)
            ApplyProperty(root, p, targets);
}

// Fractions can be compared across clips that advance by different amounts in one step, which
// their times cannot. The sort is stable, so events at the same fraction stay in the order they
// were collected.
void SortByReach(std::vector<PendingEvent>& events) {
    std::stable_sort(
        events.begin(), events.end(),
        [](const PendingEvent& a, const PendingEvent& b) { return a.fraction < b.fraction; });
}

// A receiver that handles the event does not stop the others here; the result only tells whether
// one of them did.
bool DeliverOne(SceneObject& object, const PendingEvent& event) {
    AnimationEvent delivered{event.data, event.clip, &object};
    bool handled = false;
    object.Notify<AnimationEventReceiver>([&](AnimationEventReceiver& r) {
        if (r.OnAnimationEvent(delivered))
            handled = true;
    });
    return handled;
}

// The caller owns the set, and with it how long a clip and function pair stays silent after its
// first warning.
void ReportUnhandled(const SceneObject& object, const PendingEvent& event,
                     std::set<std::string>& unhandled) {
    std::string key = event.clip->name() + "/" + event.data->functionName;
    if (!unhandled.insert(key).second)
        return;
    Log::Warning("animation event '" + event.data->functionName + "' of clip '" +
                 event.clip->name() + "' on '" + object.name() + "' has no receiver");
}

}  // namespace engine::clip_playback
