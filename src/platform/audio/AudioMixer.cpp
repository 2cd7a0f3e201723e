/*
 * Stores groups and exposed parameters in flat vectors, linked by group index, and turns decibels
 * into a linear gain. FromJson checks each entry and then builds the mixer through AddGroup and
 * ExposeParameter, so loaded and hand-built mixers share the same rules. Code then changes
 * parameters by name, and GroupGain works out the product afresh on each call, so a change shows
 * in the next one.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

// The first group becomes the root with parent -1, whatever was passed. Later ones fall back to
// group 0 when the parent is negative or out of range. A parent's index is therefore lower than
// its child's, and chains built here end at the root.
int AudioMixer::AddGroup(std::string name, int parent) {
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
    return const_cast<AudioMixer*>(this)->Find(name);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    Parameter* p = Find(name);
    if (!p)
        return false;
    // Finiteness is tested first because NaN would pass through clamp and spoil every gain
    // computed from it. Infinity of either sign also becomes silence.
    p->decibels = std::isfinite(decibels) ? std::clamp(decibels, kSilentDecibels, kLoudestDecibels)
                                          : kSilentDecibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Parameter* p = Find(name);
    if (!p)
        return false;
    // An unset value reads as the default. For an unknown name the caller's variable is left as it
    // was.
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

// Multiplies the gains of all parameters on the group and on each ancestor. With -20 dB on a group
// and -20 dB on its root, the result is 0.1 * 0.1 = 0.01. A group without parameters contributes
// 1.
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
            // The lowest level counts as true silence: the formula alone would give 0.0001 at -80
            // dB. One silent ancestor thus mutes everything below it.
            gain *= db <= kSilentDecibels ? 0.0f : std::pow(10.0f, db / 20.0f);
        }
        group = groups_[static_cast<std::size_t>(group)].parent;
    }
    return gain;
}

std::optional<AudioMixer> AudioMixer::FromJson(std::string_view json, std::string_view label) {
    using Json = nlohmann::json;
    auto fail = [&](const std::string& what) {
        Log::Error("audio mixer " + std::string(label) + ": " + what);
        return std::nullopt;
    };
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded())
        return fail("the file is not valid JSON");
    // The order of these tests matters: the type and the key are confirmed before the value is
    // read, since get<std::string>() throws on another type.
    if (!root.is_object() || !root.contains("name") || !root["name"].is_string() ||
        root["name"].get<std::string>().empty())
        return fail("'name' must be a non-empty text");
    AudioMixer mixer(root["name"].get<std::string>());
    if (!root.contains("groups") || !root["groups"].is_array() || root["groups"].empty())
        return fail("'groups' must be a non-empty array");
    const Json& groups = root["groups"];
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Json& g = groups[i];
        std::string where = "'groups[" + std::to_string(i) + "]";
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string() ||
            g["name"].get<std::string>().empty())
            return fail(where + ".name' must be a non-empty text");
        std::string name = g["name"].get<std::string>();
        // Names must be unique because parents and parameters refer to groups by name, and
        // FindGroup returns only the first match.
        if (mixer.FindGroup(name) >= 0)
            return fail(where + ".name' repeats the group '" + name + "'");
        int parent = -1;
        if (i > 0) {
            parent = 0;
            if (g.contains("parent")) {
                // Only groups already added can be found, so a group naming itself or a later one
                // is refused, which rules out cycles. A parent that is not text fails the same
                // way.
                parent =
                    g["parent"].is_string() ? mixer.FindGroup(g["parent"].get<std::string>()) : -1;
                if (parent < 0)
                    return fail(where + ".parent' names no group listed before it");
            }
        } else if (g.contains("parent")) {
            return fail(where + ".parent' is not allowed on the root group");
        }
        mixer.AddGroup(std::move(name), parent);
    }
    if (root.contains("exposedParameters")) {
        const Json& params = root["exposedParameters"];
        if (!params.is_array())
            return fail("'exposedParameters' must be an array");
        for (std::size_t i = 0; i < params.size(); ++i) {
            const Json& p = params[i];
            std::string where = "'exposedParameters[" + std::to_string(i) + "]";
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
                p["name"].get<std::string>().empty())
                return fail(where + ".name' must be a non-empty text");
            int group = p.contains("group") && p["group"].is_string()
                            ? mixer.FindGroup(p["group"].get<std::string>())
                            : -1;
            if (group < 0)
                return fail(where + ".group' must name a group");
            // A parameter without a level starts at 0 dB, a gain of 1.
            float db = 0;
            if (p.contains("decibels")) {
                if (!p["decibels"].is_number() || !std::isfinite(p["decibels"].get<double>()))
                    return fail(where + ".decibels' must be a finite number");
                // Clamped as a double before narrowing, so a value too large for float, such as
                // 1e300, becomes 20.
                db = static_cast<float>(std::clamp(p["decibels"].get<double>(),
                                                   double(kSilentDecibels),
                                                   double(kLoudestDecibels)));
            }
            // The group index was checked above, so a refusal here can only mean a name already
            // taken.
            if (!mixer.ExposeParameter(p["name"].get<std::string>(), group, db))
                return fail(where + ".name' repeats an exposed parameter");
        }
    }
    return mixer;
}

}  // namespace engine
