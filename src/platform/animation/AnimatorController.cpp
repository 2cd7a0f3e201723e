/*
 * Reads controller files into the form that is played, with state names turned into indices, and
 * holds the hash and lookups that go with it. The JSON first fills private record types that
 * mirror the file, and their Fields methods check it from the inside out: a state checks its own
 * numbers, a layer the states its transitions name, and the whole controller the parameters its
 * conditions name. FromJson builds the definitions and loads clips only after that reading
 * succeeded, so the building step relies on checked references.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

#include "platform/JsonFields.h"
#include "platform/Log.h"

namespace engine {

// FNV-1a over the bytes of the name. Each byte goes through unsigned char so that characters above
// 127 mix in the same way whether or not plain char is signed, and the arithmetic is unsigned so
// that overflow wraps by definition.
std::int32_t AnimatorNameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

int AnimatorLayerDefinition::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

// Compares against the hash stored in each state when the controller was built. The first match in
// file order is returned, and -1 when there is none.
int AnimatorLayerDefinition::FindState(std::int32_t hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash)
            return static_cast<int>(i);
    return -1;
}

// The pointer refers into the parameters vector, so it must not be kept longer than the
// controller.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == parameterName)
            return &p;
    return nullptr;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName)
            return static_cast<int>(i);
    return -1;
}

namespace {

// The controller file as authored. References between its parts (state and parameter names)
// are checked by the record that holds both.
struct ParameterRecord {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
    void Fields(FieldVisitor& v) {
        v("name", name);
        if (name.empty())
            v.Fail("name", "must be a non-empty text");
        v.Require("type");
        v("type", type);
        v("default", defaultValue);
    }
};

struct StateRecord {
    std::string name;
    float length = 1;
    float speed = 1;
    bool loop = false;
    std::string clip;
    // These flags record whether the file gave a length or loop at all. The values alone cannot
    // tell, since an authored length of 1 equals the default, and FromJson needs the difference to
    // decide between the state and its clip.
    bool hasLength = false;
    bool hasLoop = false;
    void Fields(FieldVisitor& v) {
        v("name", name);
        if (name.empty())
            v.Fail("name", "must be a non-empty text");
        hasLength = v.Has("length");
        v("length", length);
        if (length < 0)
            v.Fail("length", "must not be negative");
        v("speed", speed);
        if (speed < 0)
            v.Fail("speed", "must not be negative");
        hasLoop = v.Has("loop");
        v("loop", loop);
        if (v.Has("clip")) {
            v("clip", clip);
            if (clip.empty())
                v.Fail("clip", "must be a non-empty text");
        }
    }
};

struct ConditionRecord {
    std::string parameter;
    bool value = true;
    void Fields(FieldVisitor& v) {
        v.Require("parameter");
        v("parameter", parameter);
        v("value", value);
    }
};

struct TransitionRecord {
    std::string from;
    std::string to;
    float duration = 0.25f;
    float exitTime = -1;
    std::vector<ConditionRecord> conditions;
    void Fields(FieldVisitor& v) {
        v.Require("from");
        v("from", from);
        v.Require("to");
        v("to", to);
        v("duration", duration);
        v("exitTime", exitTime);
        v("conditions", conditions);
        // A negative exit time means none, so without conditions nothing would say when the
        // transition may start. The empty path puts the problem on the transition itself rather
        // than on one of its fields.
        if (conditions.empty() && exitTime < 0)
            v.Fail("", "needs a condition or an exit time");
    }
};

struct LayerRecord {
    std::string name;
    std::string defaultState;
    std::vector<StateRecord> states;
    std::vector<TransitionRecord> transitions;

    int FindState(std::string_view state) const {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i].name == state)
                return static_cast<int>(i);
        return -1;
    }
    void Fields(FieldVisitor& v) {
        v("name", name);
        if (name.empty())
            v.Fail("name", "must be a non-empty text");
        v.Require("states");
        v("states", states);
        if (states.empty())
            v.Fail("states", "must hold at least one state");
        // FindState gives the first state of a name, so a state that does not find itself is a
        // repeat. With Idle, Run, Idle, index 2 finds 0 and is reported, while index 0 finds
        // itself and is not.
        for (std::size_t i = 0; i < states.size(); ++i)
            if (FindState(states[i].name) != static_cast<int>(i))
                v.Fail("states/" + std::to_string(i) + "/name",
                       "repeats the state '" + states[i].name + "'");
        v("defaultState", defaultState);
        if (v.Has("defaultState") && FindState(defaultState) < 0)
            v.Fail("defaultState", "names no state of the layer");
        v("transitions", transitions);
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const std::string at = "transitions/" + std::to_string(i);
            if (transitions[i].from != "*" && FindState(transitions[i].from) < 0)
                v.Fail(at + "/from", "names no state of the layer (\"*\" is any)");
            if (FindState(transitions[i].to) < 0)
                v.Fail(at + "/to", "names no state of the layer");
        }
    }
};

struct ControllerRecord {
    std::string name;
    std::vector<ParameterRecord> parameters;
    std::vector<LayerRecord> layers;

    bool HasParameter(std::string_view parameter) const {
        for (const ParameterRecord& p : parameters)
            if (p.name == parameter)
                return true;
        return false;
    }
    void Fields(FieldVisitor& v) {
        v("name", name);
        v("parameters", parameters);
        for (std::size_t i = 0; i < parameters.size(); ++i)
            for (std::size_t k = 0; k < i; ++k)
                if (parameters[k].name == parameters[i].name)
                    v.Fail("parameters/" + std::to_string(i) + "/name",
                           "repeats the parameter '" + parameters[i].name + "'");
        v.Require("layers");
        v("layers", layers);
        if (v.Has("layers") && layers.empty())
            v.Fail("layers", "must hold at least one layer");
        for (std::size_t l = 0; l < layers.size(); ++l) {
            const std::string at = "layers/" + std::to_string(l);
            for (std::size_t k = 0; k < l; ++k)
                if (layers[k].name == layers[l].name)
                    v.Fail(at + "/name", "repeats the layer '" + layers[l].name + "'");
            // The path is put together from the indices, as in
            // layers/0/transitions/2/conditions/1/parameter, because this check runs outside the
            // condition's own Fields.
            for (std::size_t t = 0; t < layers[l].transitions.size(); ++t) {
                const auto& conditions = layers[l].transitions[t].conditions;
                for (std::size_t c = 0; c < conditions.size(); ++c)
                    if (!HasParameter(conditions[c].parameter))
                        v.Fail(at + "/transitions/" + std::to_string(t) + "/conditions/" +
                                   std::to_string(c) + "/parameter",
                               "names no parameter");
            }
        }
    }
};

}  // namespace

Result<AnimatorController> AnimatorController::FromJson(std::string_view json,
                                                        std::string_view label,
                                                        const ClipLoader& loadClip) {
    ControllerRecord record;
    if (auto read = ReadJsonRecord(json, label, record); !read)
        return read.error();
    AnimatorController c;
    c.name = record.name;
    for (const ParameterRecord& p : record.parameters)
        c.parameters.push_back({p.name, p.type, p.defaultValue});
    for (std::size_t l = 0; l < record.layers.size(); ++l) {
        const LayerRecord& authored = record.layers[l];
        AnimatorLayerDefinition layer;
        layer.name = authored.name;
        for (std::size_t s = 0; s < authored.states.size(); ++s) {
            const StateRecord& st = authored.states[s];
            AnimatorStateDefinition state;
            state.name = st.name;
            state.nameHash = AnimatorNameHash(st.name);
            if (!st.clip.empty()) {
                // An empty loader counts as a failed load, so a file that names clips needs a
                // loader while one without clips does not. The first clip that fails ends the
                // whole build.
                state.clip = loadClip ? loadClip(st.clip) : nullptr;
                if (!state.clip) {
                    const std::string line = std::string(label) + ": /layers/" + std::to_string(l) +
                                             "/states/" + std::to_string(s) +
                                             "/clip: names a clip that cannot be loaded";
                    Log::Error(line);
                    return Error{line};
                }
                // The clip supplies length and loop first, and the two checks below let values
                // authored in the file win. A 2.5 second clip gives a length of 2.5 when the state
                // has none, but an authored length of 1 makes it 1. Without a clip the record's
                // values apply, authored or default.
                state.length = state.clip->length();
                state.loop = state.clip->wrapMode() == WrapMode::Loop ||
                             state.clip->wrapMode() == WrapMode::PingPong;
            }
            if (st.hasLength || !state.clip)
                state.length = st.length;
            if (st.hasLoop || !state.clip)
                state.loop = st.loop;
            state.speed = st.speed;
            layer.states.push_back(std::move(state));
        }
        // No name selects state 0, and the lower bound keeps the -1 of a failed search from being
        // used as an index.
        layer.defaultState = authored.defaultState.empty()
                                 ? 0
                                 : std::max(0, authored.FindState(authored.defaultState));
        for (const TransitionRecord& t : authored.transitions) {
            AnimatorTransition transition;
            // FindState and kAnyState share the value -1, so a misspelt source would turn into a
            // transition from any state if LayerRecord::Fields had not rejected it before.
            transition.from =
                t.from == "*" ? AnimatorTransition::kAnyState : authored.FindState(t.from);
            // Indices found in the record also fit the built layer, because its states were added
            // in the same order with none skipped.
            transition.to = authored.FindState(t.to);
            transition.duration = t.duration;
            transition.exitTime = t.exitTime;
            for (const ConditionRecord& cond : t.conditions)
                transition.conditions.push_back({cond.parameter, cond.value});
            layer.transitions.push_back(std::move(transition));
        }
        c.layers.push_back(std::move(layer));
    }
    return c;
}

}  // namespace engine
