#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace engine {

// A tree of groups that sources play through, and named parameters in decibels exposed for code
// to set: each parameter drives the volume of one group. A group's gain is its own volume times
// that of every group above it.
class AudioMixer {
  public:
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kLoudestDecibels = 20.0f;

    struct Group {
        std::string name;
        int parent = -1;
    };
    struct Parameter {
        std::string name;
        int group = 0;
        float defaultDecibels = 0;
        std::optional<float> decibels;  // set by code; the default otherwise
    };

    explicit AudioMixer(std::string name);

    // Reads the mixer file format: {"name", "groups": [{"name", "parent"}], "exposedParameters":
    // [{"name", "group", "decibels"}]}. The first group is the root. Bad data is reported with
    // `label` and the JSON path of each problem; the first one is the Error.
    static Result<AudioMixer> FromJson(std::string_view json, std::string_view label);

    const std::string& name() const { return name_; }
    // A group below `parent` (the root when -1 and a root exists); returns its index.
    int AddGroup(std::string name, int parent = -1);
    int FindGroup(std::string_view name) const;
    const std::vector<Group>& groups() const { return groups_; }
    // Exposes a parameter driving the volume of `group`; false if the name is taken or the group
    // does not exist.
    bool ExposeParameter(std::string name, int group, float defaultDecibels = 0);
    const std::vector<Parameter>& parameters() const { return parameters_; }

    // False for a name that is not exposed. Values are kept within [-80, 20] dB.
    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;
    // Back to the authored default.
    bool ClearFloat(std::string_view name);

    // Linear gain of a group: 1 for an unknown group.
    float GroupGain(int group) const;

  private:
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;

    std::string name_;
    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
