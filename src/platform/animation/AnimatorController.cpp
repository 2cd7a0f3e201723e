/*
 * Turns controller JSON into an AnimatorController and provides the name and hash lookups that
 * playback uses. FromJson parses the text and hands the tree to Read, which takes the parameters
 * first and then each layer's states, default state and transitions, because later parts refer to
 * earlier ones by name. State names become indices here, while conditions keep the parameter's
 * name. The helpers throw BadData at the first bad field; FromJson catches it, logs it and returns
 * nullopt, so a partly read controller is not handed out.
 */
#include "platform/animation/AnimatorController.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace engine {

// This is 32-bit FNV-1a over the bytes. The unsigned char loop variable keeps bytes above 127 from
// being sign-extended, and the unsigned product wraps by definition. The final cast means hashes
// can be negative.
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

// Compares stored hashes, so a state added in code needs its nameHash filled in as Read does.
int AnimatorLayerDefinition::FindState(std::int32_t hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash)
            return static_cast<int>(i);
    return -1;
}

// The pointer goes into the parameters vector: Animator subtracts the vector's start to get an
// index, and the pointer does not outlive a change that reallocates the vector.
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

using Json = nlohmann::json;

// Thrown by the readers below; where is a path such as "layers[0].states[1].speed".
struct BadData {
    std::string where;
    std::string what;
};

// The presence test must come first, since operator[] on a const Json requires the key to exist.
// The returned reference lives only as long as the document.
const Json& Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object() || !object.contains(key))
        throw BadData{where + "." + key, "is missing"};
    return object[key];
}

std::string Text(const Json& v, const std::string& where, bool allowEmpty = false) {
    if (!v.is_string() || (!allowEmpty && v.get<std::string>().empty()))
        throw BadData{where, "must be a non-empty text"};
    return v.get<std::string>();
}

// The range is tested as a double, before narrowing to float. Whole numbers pass too, so 2 reads
// as 2.0; magnitudes above 1e9 are refused.
float Number(const Json& v, const std::string& where) {
    if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > 1e9)
        throw BadData{where, "must be a finite number"};
    return v.get<float>();
}

bool Flag(const Json& v, const std::string& where) {
    if (!v.is_boolean())
        throw BadData{where, "must be true or false"};
    return v.get<bool>();
}

// Refusing unknown keys turns a misspelt optional field into an error instead of a silent default.
// It also proves the value is an object before Read looks up keys in it.
void OnlyKeys(const Json& object, const std::string& where,
              std::initializer_list<std::string_view> keys) {
    if (!object.is_object())
        throw BadData{where, "must be an object"};
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view k : keys)
            known = known || k == key;
        if (!known)
            throw BadData{where + "." + key, "is not a known field"};
    }
}

const Json& Array(const Json& v, const std::string& where) {
    if (!v.is_array())
        throw BadData{where, "must be an array"};
    return v;
}

AnimatorController Read(const Json& root, const AnimatorController::ClipLoader& loadClip) {
    OnlyKeys(root, "controller", {"name", "parameters", "layers"});
    AnimatorController c;
    if (root.contains("name"))
        c.name = Text(root["name"], "name", true);
    if (root.contains("parameters")) {
        const Json& params = Array(root["parameters"], "parameters");
        for (std::size_t i = 0; i < params.size(); ++i) {
            std::string w = "parameters[" + std::to_string(i) + "]";
            OnlyKeys(params[i], w, {"name", "type", "default"});
            AnimatorParameter p;
            p.name = Text(Member(params[i], "name", w), w + ".name");
            std::string type = Text(Member(params[i], "type", w), w + ".type");
            if (type == "Bool")
                p.type = AnimatorParameterType::Bool;
            else if (type == "Trigger")
                p.type = AnimatorParameterType::Trigger;
            else
                throw BadData{w + ".type", "must be Bool or Trigger"};
            if (params[i].contains("default"))
                p.defaultValue = Flag(params[i]["default"], w + ".default");
            // Tested before the push, so the parameter does not find itself. Names must be unique
            // because FindParameter returns the first match.
            if (c.FindParameter(p.name))
                throw BadData{w + ".name", "repeats the parameter '" + p.name + "'"};
            c.parameters.push_back(std::move(p));
        }
    }
    const Json& layers = Array(Member(root, "layers", "controller"), "layers");
    if (layers.empty())
        throw BadData{"layers", "must hold at least one layer"};
    for (std::size_t l = 0; l < layers.size(); ++l) {
        std::string w = "layers[" + std::to_string(l) + "]";
        OnlyKeys(layers[l], w, {"name", "defaultState", "states", "transitions"});
        AnimatorLayerDefinition layer;
        layer.name = Text(Member(layers[l], "name", w), w + ".name");
        const Json& states = Array(Member(layers[l], "states", w), w + ".states");
        if (states.empty())
            throw BadData{w + ".states", "must hold at least one state"};
        for (std::size_t s = 0; s < states.size(); ++s) {
            std::string sw = w + ".states[" + std::to_string(s) + "]";
            OnlyKeys(states[s], sw, {"name", "length", "speed", "loop", "clip"});
            AnimatorStateDefinition st;
            st.name = Text(Member(states[s], "name", sw), sw + ".name");
            st.nameHash = AnimatorNameHash(st.name);
            if (layer.FindState(st.name) >= 0)
                throw BadData{sw + ".name", "repeats the state '" + st.name + "'"};
            if (states[s].contains("clip")) {
                std::string path = Text(states[s]["clip"], sw + ".clip");
                // With an empty loader every clip counts as not loadable, so such a call succeeds
                // only if no state names a clip.
                st.clip = loadClip ? loadClip(path) : nullptr;
                if (!st.clip)
                    throw BadData{sw + ".clip", "names a clip that cannot be loaded"};
                // The clip supplies length and loop first, and the state's own fields may override
                // them below: a 2 second clip with "length": 3 makes a 3 second state.
                st.length = st.clip->length();
                st.loop = st.clip->wrapMode() == WrapMode::Loop ||
                          st.clip->wrapMode() == WrapMode::PingPong;
            }
            if (states[s].contains("length"))
                st.length = Number(states[s]["length"], sw + ".length");
            // Covers the length from either source. 0 is allowed; Animator then reports a
            // normalizedTime of 1.
            if (st.length < 0)
                throw BadData{sw + ".length", "must not be negative"};
            if (states[s].contains("speed"))
                st.speed = Number(states[s]["speed"], sw + ".speed");
            // 0 is allowed and holds the state at its start time.
            if (st.speed < 0)
                throw BadData{sw + ".speed", "must not be negative"};
            if (states[s].contains("loop"))
                st.loop = Flag(states[s]["loop"], sw + ".loop");
            layer.states.push_back(std::move(st));
        }
        // All states of the layer are in place by now, so the indices found from here on stay
        // valid, and a transition may name a state wherever it stands in the list.
        if (layers[l].contains("defaultState")) {
            std::string name = Text(layers[l]["defaultState"], w + ".defaultState");
            layer.defaultState = layer.FindState(name);
            if (layer.defaultState < 0)
                throw BadData{w + ".defaultState", "names no state of the layer"};
        }
        if (layers[l].contains("transitions")) {
            const Json& ts = Array(layers[l]["transitions"], w + ".transitions");
            for (std::size_t i = 0; i < ts.size(); ++i) {
                std::string tw = w + ".transitions[" + std::to_string(i) + "]";
                OnlyKeys(ts[i], tw, {"from", "to", "duration", "exitTime", "conditions"});
                AnimatorTransition t;
                std::string from = Text(Member(ts[i], "from", tw), tw + ".from");
                // "*" is not looked up, so a state that is itself named "*" cannot be singled out
                // as a source.
                if (from != "*") {
                    t.from = layer.FindState(from);
                    if (t.from < 0)
                        throw BadData{tw + ".from", "names no state of the layer (\"*\" is any)"};
                }
                t.to = layer.FindState(Text(Member(ts[i], "to", tw), tw + ".to"));
                if (t.to < 0)
                    throw BadData{tw + ".to", "names no state of the layer"};
                // A negative duration is accepted and acts as a jump in Animator::Begin.
                if (ts[i].contains("duration"))
                    t.duration = Number(ts[i]["duration"], tw + ".duration");
                // Measured in passes of the source state: 0.75 on a 2 second state holds from 1.5
                // seconds on. Animator::Holds skips the test when the value is negative.
                if (ts[i].contains("exitTime"))
                    t.exitTime = Number(ts[i]["exitTime"], tw + ".exitTime");
                if (ts[i].contains("conditions")) {
                    const Json& cs = Array(ts[i]["conditions"], tw + ".conditions");
                    for (std::size_t k = 0; k < cs.size(); ++k) {
                        std::string cw = tw + ".conditions[" + std::to_string(k) + "]";
                        OnlyKeys(cs[k], cw, {"parameter", "value"});
                        AnimatorCondition cond;
                        cond.parameter = Text(Member(cs[k], "parameter", cw), cw + ".parameter");
                        // Animator::Holds uses the parameter it looks up without a null test, so
                        // an unknown name must not get past here.
                        if (!c.FindParameter(cond.parameter))
                            throw BadData{cw + ".parameter", "names no parameter"};
                        if (cs[k].contains("value"))
                            cond.value = Flag(cs[k]["value"], cw + ".value");
                        t.conditions.push_back(std::move(cond));
                    }
                }
                // Without this, the transition would hold as soon as its source state is current.
                if (t.conditions.empty() && t.exitTime < 0)
                    throw BadData{tw, "needs a condition or an exit time"};
                layer.transitions.push_back(std::move(t));
            }
        }
        if (c.FindLayer(layer.name) >= 0)
            throw BadData{w + ".name", "repeats the layer '" + layer.name + "'"};
        c.layers.push_back(std::move(layer));
    }
    return c;
}

}  // namespace

std::optional<AnimatorController> AnimatorController::FromJson(std::string_view json,
                                                               std::string_view label,
                                                               const ClipLoader& loadClip) {
    // The last argument turns off parse exceptions; broken text comes back as a discarded value
    // instead.
    Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) {
        Log::Error("animator controller " + std::string(label) + ": the file is not valid JSON");
        return std::nullopt;
    }
    try {
        return Read(root, loadClip);
    } catch (const BadData& bad) {
        Log::Error("animator controller " + std::string(label) + ": '" + bad.where + "' " +
                   bad.what);
    }
    return std::nullopt;
}

}  // namespace engine
