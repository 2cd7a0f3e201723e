/*
 * Keeps a tree of groups in an array, with decibel parameters attached to them, and works out a
 * group's gain from the parameters met on the way up to the root. Groups are known by their index,
 * and AddGroup gives each one after the first a parent with a smaller index. FromJson checks an
 * authored file through the record types below, then builds the mixer with the same AddGroup and
 * ExposeParameter that code can call.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/JsonFields.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

int AudioMixer::AddGroup(std::string name, int parent) {
    // The first group becomes the root with parent -1, whatever is passed. Later on, a negative or
    // unknown parent means group 0, so no second root can arise.
    if (parent < 0 && !groups_.empty())
        parent = 0;
    if (parent >= static_cast<int>(groups_.size()))
        parent = groups_.empty() ? -1 : 0;
    groups_.push_back({std::move(name), parent});
    return static_cast<int>(groups_.size()) - 1;
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool AudioMixer::ExposeParameter(std::string name, int group, float defaultDecibels) {
    // A name is used once per mixer, not once per group, since the setters look it up by name
    // alone. The set value starts empty, so the default counts until SetFloat.
    if (Find(name) || group < 0 || group >= static_cast<int>(groups_.size()))
        return false;
    parameters_.push_back({std::move(name), group,
                           std::clamp(defaultDecibels, kSilentDecibels, kLoudestDecibels),
                           std::nullopt});
    return true;
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view name) {
    for (Parameter& p : parameters_)
        if (p.name == name)
            return &p;
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
    // The cast lets one search serve both versions; the other Find changes nothing.
    return const_cast<AudioMixer*>(this)->Find(name);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    Parameter* p = Find(name);
    if (!p)
        return false;
    // std::clamp would let NaN through, and it would spoil each gain it is multiplied into. Plus
    // infinity also ends up silent, not loudest.
    p->decibels = std::isfinite(decibels) ? std::clamp(decibels, kSilentDecibels, kLoudestDecibels)
                                          : kSilentDecibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Parameter* p = Find(name);
    if (!p)
        return false;
    decibels = p->decibels.value_or(p->defaultDecibels);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    Parameter* p = Find(name);
    if (!p)
        return false;
    p->decibels.reset();
    return true;
}

float AudioMixer::GroupGain(int group) const {
    float gain = 1;
    // Walks up at most once per group, so a damaged parent chain cannot loop.
    for (std::size_t steps = 0;
         group >= 0 && group < static_cast<int>(groups_.size()) && steps <= groups_.size();
         ++steps) {
        for (const Parameter& p : parameters_) {
            if (p.group != group)
                continue;
            float db = p.decibels.value_or(p.defaultDecibels);
            // Decibels add up as factors multiply: -20 on a group and -20 on its parent give 0.1 *
            // 0.1 = 0.01. The silent limit gives exactly 0, which mutes the groups below as well.
            gain *= db <= kSilentDecibels ? 0.0f : std::pow(10.0f, db / 20.0f);
        }
        group = groups_[static_cast<std::size_t>(group)].parent;
    }
    return gain;
}

namespace {

// The mixer file as authored.
struct GroupRecord {
    std::string name;
    std::string parent;
    bool hasParent = false;
    void Fields(FieldVisitor& v) {
        v("name", name);
        if (name.empty())
            v.Fail("name", "must be a non-empty text");
        // Tells a missing parent, which means the root, from one that is written but empty or
        // unknown.
        hasParent = v.Has("parent");
        v("parent", parent);
    }
};

struct ParameterRecord {
    std::string name;
    std::string group;
    float decibels = 0;
    void Fields(FieldVisitor& v) {
        v("name", name);
        if (name.empty())
            v.Fail("name", "must be a non-empty text");
        v.Require("group");
        v("group", group);
        v("decibels", decibels);
    }
};

struct MixerRecord {
    std::string name;
    std::vector<GroupRecord> groups;
    std::vector<ParameterRecord> exposedParameters;

    int FindGroup(std::string_view group, std::size_t before) const {
        for (std::size_t i = 0; i < before && i < groups.size(); ++i)
            if (groups[i].name == group)
                return static_cast<int>(i);
        return -1;
    }
    void Fields(FieldVisitor& v) {
        v("name", name);
        if (name.empty())
            v.Fail("name", "must be a non-empty text");
        v("groups", groups);
        if (groups.empty())
            v.Fail("groups", "must be a non-empty array");
        // Each lookup stops before group i, so the later of two equal names is the one reported
        // and a parent has to come earlier. That rules out cycles and lets FromJson add the groups
        // in file order.
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const std::string at = "groups/" + std::to_string(i);
            if (FindGroup(groups[i].name, i) >= 0)
                v.Fail(at + "/name", "repeats the group '" + groups[i].name + "'");
            if (i == 0 && groups[i].hasParent)
                v.Fail(at + "/parent", "is not allowed on the root group");
            else if (i > 0 && groups[i].hasParent && FindGroup(groups[i].parent, i) < 0)
                v.Fail(at + "/parent", "names no group listed before it");
        }
        v("exposedParameters", exposedParameters);
        for (std::size_t i = 0; i < exposedParameters.size(); ++i) {
            const std::string at = "exposedParameters/" + std::to_string(i);
            if (v.Has("exposedParameters") &&
                FindGroup(exposedParameters[i].group, groups.size()) < 0)
                v.Fail(at + "/group", "must name a group");
            for (std::size_t k = 0; k < i; ++k)
                if (exposedParameters[k].name == exposedParameters[i].name)
                    v.Fail(at + "/name", "repeats an exposed parameter");
        }
    }
};

}  // namespace

Result<AudioMixer> AudioMixer::FromJson(std::string_view json, std::string_view label) {
    MixerRecord record;
    if (auto read = ReadJsonRecord(json, label, record); !read)
        return read.error();
    AudioMixer mixer(record.name);
    // Groups are added in file order, so an index found in the record also holds in the mixer. For
    // Master, Music without a parent and Drums under Music, the parents are -1, 0 and 1.
    // Parameters come after, since FindGroup needs the groups in place.
    for (std::size_t i = 0; i < record.groups.size(); ++i) {
        const GroupRecord& g = record.groups[i];
        const int parent = i == 0 ? -1 : g.hasParent ? record.FindGroup(g.parent, i) : 0;
        mixer.AddGroup(g.name, parent);
    }
    for (const ParameterRecord& p : record.exposedParameters)
        mixer.ExposeParameter(p.name, mixer.FindGroup(p.group), p.decibels);
    return mixer;
}

}  // namespace engine
