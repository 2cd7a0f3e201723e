#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace engine {

// The name hash of states and parameters: a deterministic, case-sensitive 32-bit hash.
std::int32_t AnimatorNameHash(std::string_view name);

enum class AnimatorParameterType { Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::string_view names[] = {"Bool", "Trigger"};
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

// A bool parameter that must have `value`, or a trigger that must be set (and is used up by the
// transition that takes it).
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // a state index of the layer, or any state but the target
    int to = 0;
    float duration = 0.25f;  // seconds of cross-fade
    float exitTime = -1;     // normalised time the source must have reached; negative: none
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorStateDefinition {
    std::string name;
    std::int32_t nameHash = 0;
    float length = 1;  // seconds; the clip's length when the state has a clip
    float speed = 1;
    bool loop = false;
    AnimationClipPtr clip;  // optional: posed and its events delivered while the state plays
};

struct AnimatorLayerDefinition {
    std::string name;
    std::vector<AnimatorStateDefinition> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> transitions;  // checked in order; the first that holds wins

    int FindState(std::string_view name) const;
    int FindState(std::int32_t nameHash) const;
};

// Named states in layers, bool and trigger parameters and the transitions between states.
// Immutable once built; shared by every Animator that uses it.
class AnimatorController {
  public:
    using ClipLoader = std::function<AnimationClipPtr(std::string_view path)>;

    // Parses the controller file format; clips named by states are fetched with `loadClip`. Bad
    // data is rejected: each problem is logged with `label` and its JSON path, and the first
    // one is the Error.
    static Result<AnimatorController> FromJson(std::string_view json, std::string_view label,
                                               const ClipLoader& loadClip);

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDefinition> layers;

    const AnimatorParameter* FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
