/*
 * Runs an animator controller on an object. Each layer has a current state, a next state while a
 * fade runs, and room for one queued play request. SetController builds the layers and parameter
 * values that the other methods index. Play and CrossFade only queue; Update starts the request,
 * advances the playheads, settles the fade, looks for a transition, poses the layers in order and
 * delivers events last. Each start gets its own play number, by which delivery can tell whether an
 * event's play is still running.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Strings.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/animation/ClipPlayback.h"

namespace engine {

void Animator::SetController(AnimatorControllerPtr c) {
    controller_ = std::move(c);
    layers_.clear();
    values_.clear();
    if (!controller_)
        return;
    // One value per parameter, at the same index. Triggers start unset whatever their default
    // says.
    for (const AnimatorParameter& p : controller_->parameters)
        values_.push_back(p.type == AnimatorParameterType::Bool && p.defaultValue);
    // Queued requests and running fades went with the old layers. The play counter is not reset,
    // so events gathered under the old controller cannot match a new play.
    layers_.resize(controller_->layers.size());
    for (std::size_t i = 0; i < layers_.size(); ++i)
        StartSlot(layers_[i].current, static_cast<int>(i), controller_->layers[i].defaultState, 0);
}

// Logs each distinct text once per animator, so a bad call repeated every frame does not flood the
// log.
void Animator::Warn(const std::string& text) const {
    if (warned_.insert(text).second)
        Log::Warning("Animator on '" + object().name() + "': " + text);
}

// Gives the index into values_, or -1 after a warning when there is no controller, no such name or
// a different type. The callers then change nothing or answer false.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) {
        Warn("no controller to set '" + std::string(name) + "' on");
        return -1;
    }
    for (std::size_t i = 0; i < controller_->parameters.size(); ++i) {
        const AnimatorParameter& p = controller_->parameters[i];
        if (p.name != name)
            continue;
        if (p.type != type) {
            Warn("parameter '" + p.name + "' is a " +
                 (p.type == AnimatorParameterType::Bool ? "bool" : "trigger"));
            return -1;
        }
        return static_cast<int>(i);
    }
    Warn("no parameter '" + std::string(name) + "'");
    return -1;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0)
        values_[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)];
}

// The trigger stays set until a transition that names it is taken, ResetTrigger is called or the
// controller is set again.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<std::size_t>(i)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<std::size_t>(i)] = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[static_cast<std::size_t>(i)];
}

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->FindLayer(layerName) : -1;
}

std::string_view Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return {};
    // A layer in range implies a controller, since SetController creates layers only from one.
    return controller_->layers[static_cast<std::size_t>(layer)].name;
}

bool Animator::ValidLayer(int layer, std::string_view operation) const {
    if (layer >= 0 && layer < layerCount())
        return true;
    Warn(std::string(operation) + ": no layer " + std::to_string(layer));
    return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Enqueue(state, AnimatorNameHash(state), layer, 0, normalizedTime);
}

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    // The label is only for warnings, as a hash has no name to show.
    Enqueue(Concat({"#", std::to_string(stateHash)}), stateHash, layer, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    Enqueue(state, AnimatorNameHash(state), layer, seconds, normalizedTime);
}

void Animator::CrossFade(std::int32_t stateHash, float seconds, int layer, float normalizedTime) {
    Enqueue(Concat({"#", std::to_string(stateHash)}), stateHash, layer, seconds, normalizedTime);
}

// Resolves the state to an index now but leaves the start to the next Update. A layer holds one
// request, so a second call before then replaces the first. A negative layer picks the first layer
// that has the state.
void Animator::Enqueue(std::string_view label, std::int32_t stateHash, int layer, float seconds,
                       float normalizedTime) {
    if (!controller_) {
        Warn("no controller to play '" + std::string(label) + "' with");
        return;
    }
    if (layer < 0) {
        for (int i = 0; i < layerCount() && layer < 0; ++i)
            if (controller_->layers[static_cast<std::size_t>(i)].FindState(stateHash) >= 0)
                layer = i;
        if (layer < 0) {
            Warn("no state '" + std::string(label) + "' in any layer");
            return;
        }
    }
    if (!ValidLayer(layer, "play '" + std::string(label) + "'"))
        return;
    int state = controller_->layers[static_cast<std::size_t>(layer)].FindState(stateHash);
    if (state < 0) {
        Warn("no state '" + std::string(label) + "' in layer '" + std::string(GetLayerName(layer)) +
             "'");
        return;
    }
    layers_[static_cast<std::size_t>(layer)].request = {true, state, seconds, normalizedTime};
}

// Null for an empty slot, which is how Update skips the next slot of a layer that is not fading.
const AnimatorStateDefinition* Animator::StateOf(int layer, const Slot& slot) const {
    if (!controller_ || slot.state < 0)
        return nullptr;
    return &controller_->layers[static_cast<std::size_t>(layer)]
                .states[static_cast<std::size_t>(slot.state)];
}

AnimatorStateInfo Animator::InfoOf(int layer, const Slot& slot) const {
    AnimatorStateInfo info;
    const AnimatorStateDefinition* s = StateOf(layer, slot);
    if (!s)
        return info;
    info.nameHash = s->nameHash;
    info.name = s->name;
    info.length = s->length;
    info.speed = s->speed;
    info.loop = s->loop;
    // Not wrapped on loops: 3 seconds into a 2 second state gives 1.5. A state without length
    // counts as finished, so exit times up to 1 pass at once.
    info.normalizedTime = s->length > 0 ? static_cast<float>(slot.time / s->length) : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (!ValidLayer(layer, "current state"))
        return {};
    return InfoOf(layer, layers_[static_cast<std::size_t>(layer)].current);
}

// Outside a transition this gives a default info without a warning.
AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (!ValidLayer(layer, "next state"))
        return {};
    return InfoOf(layer, layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() &&
           layers_[static_cast<std::size_t>(layer)].next.state >= 0;
}

// A start at 0.5 in a 2 second state sets the time to 1; negative starts become 0. The fresh flag
// tells the next step that the slot has just started, and the new play number cuts off events
// gathered for what the slot played before.
void Animator::StartSlot(Slot& slot, int layer, int state, float normalizedTime) {
    slot.state = state;
    const AnimatorStateDefinition* s = StateOf(layer, slot);
    slot.time = s ? std::max(0.0f, normalizedTime) * s->length : 0;
    slot.fresh = true;
    slot.play = nextPlay_++;
}

void Animator::Begin(int layer, int state, float seconds, float normalizedTime) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    // Without a fade the state takes over at once and a running fade is dropped.
    if (seconds <= 0) {
        StartSlot(l.current, layer, state, normalizedTime);
        l.next = Slot{};
        return;
    }
    // During a fade this replaces the incoming state, while the outgoing one stays and the fade
    // begins again at 0. The duration is above 0 here, so Update can divide by it.
    StartSlot(l.next, layer, state, normalizedTime);
    l.fadeDuration = seconds;
    l.fadeElapsed = 0;
}

bool Animator::Holds(const AnimatorTransition& t, const Layer& layer, int layerIndex) const {
    // A transition from any state does not restart the state it leads to; the others need their
    // source state to be current.
    if (t.from == AnimatorTransition::kAnyState ? t.to == layer.current.state
                                                : t.from != layer.current.state)
        return false;
    // A negative exit time means there is none. An exit time of 0.75 on a 2 second state holds
    // from 1.5 seconds on.
    if (t.exitTime >= 0 && InfoOf(layerIndex, layer.current).normalizedTime < t.exitTime)
        return false;
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = controller_->FindParameter(c.parameter);
        // The parameter must be an element of the controller's own list, as its offset there is
        // the index into values_.
        std::size_t i = static_cast<std::size_t>(p - controller_->parameters.data());
        bool wanted = p->type == AnimatorParameterType::Trigger ? true : c.value;
        if (values_[i] != wanted)
            return false;
    }
    return true;
}

// Takes at most one transition, the first that holds in the controller's order, and none while a
// fade runs.
void Animator::TakeTransitions(int layer) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    if (l.next.state >= 0)
        return;
    const AnimatorLayerDefinition& def = controller_->layers[static_cast<std::size_t>(layer)];
    // Transitions from any state are checked before those of the current state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : def.transitions) {
            if ((pass == 0) != (t.from == AnimatorTransition::kAnyState) || !Holds(t, l, layer))
                continue;
            // The taken transition uses up its triggers, while bools stay. The values are shared
            // by the layers, so a later layer no longer sees the trigger in this Update.
            for (const AnimatorCondition& c : t.conditions) {
                const AnimatorParameter* p = controller_->FindParameter(c.parameter);
                if (p->type == AnimatorParameterType::Trigger)
                    values_[static_cast<std::size_t>(p - controller_->parameters.data())] = false;
            }
            Begin(layer, t.to, t.duration, 0);
            return;
        }
    }
}

void Animator::Update(float deltaTime) {
    if (!controller_)
        return;
    // A step of 0 still starts requests, checks transitions and poses the object.
    if (deltaTime < 0)
        deltaTime = 0;
    // Gathered across the layers and delivered after the loop, so a receiver that calls back into
    // the animator cannot change the layers while they are being walked.
    std::vector<clip_playback::PendingEvent> events;
    for (int li = 0; li < layerCount(); ++li) {
        Layer& l = layers_[static_cast<std::size_t>(li)];
        // Begun before the advance, so a requested state already moves in this frame.
        if (l.request.pending) {
            l.request.pending = false;
            Begin(li, l.request.state, l.request.seconds, l.request.normalizedTime);
        }
        float fadeWeight = 0;
        for (Slot* slot : {&l.current, &l.next}) {
            const AnimatorStateDefinition* s = StateOf(li, *slot);
            if (!s)
                continue;
            const double from = slot->time;
            slot->time += double(deltaTime) * s->speed;
            // A state without a clip has still moved its time on, so exit times work for it too.
            if (s->clip)
                clip_playback::CollectEvents(*s->clip,
                                             s->loop ? WrapMode::Loop : WrapMode::ClampForever,
                                             from, slot->time, slot->fresh, &l, slot->play, events);
            slot->fresh = false;
        }
        // A 0.25 second fade in 0.1 second steps gives the weights 0.4, 0.8 and then 1. At 1 the
        // incoming slot becomes current with its time and play number, so it plays on and its
        // gathered events still count.
        if (l.next.state >= 0) {
            l.fadeElapsed += deltaTime;
            fadeWeight = std::min(1.0f, l.fadeElapsed / l.fadeDuration);
            if (fadeWeight >= 1) {
                l.current = l.next;
                l.next = Slot{};
                fadeWeight = 0;
            }
        }
        // Placed after the fade has settled and before posing: a transition without duration shows
        // its new state in this frame, while one with a duration starts at weight 0 and advances
        // from the next Update.
        TakeTransitions(li);
        // Later layers override what earlier ones pose.
        clip_playback::PoseBlend layerPose;
        // The two weights add up to 1; outside a fade the current state has all of it.
        for (auto [slot, weight] : {std::pair{&l.current, 1 - fadeWeight}, {&l.next, fadeWeight}}) {
            const AnimatorStateDefinition* s = StateOf(li, *slot);
            if (s && s->clip)
                layerPose.Add(
                    *s->clip,
                    clip_playback::LocalTime(s->loop ? WrapMode::Loop : WrapMode::ClampForever,
                                             s->clip->length(), slot->time),
                    weight);
        }
        layerPose.Apply(object(), targets_);
    }
    if (events.empty())
        return;
    clip_playback::Deliver(
        object(), events,
        [this](const void* owner, std::uint64_t play) {
            // The owner is compared by address and not followed, as a receiver may have replaced
            // the layers. A play is live while its layer holds it as current or next.
            for (const Layer& l : layers_)
                if (&l == owner)
                    return l.current.play == play || l.next.play == play;
            return false;
        },
        unhandled_);
}

// A controller already set in code is kept over the authored one.
void Animator::Awake() {
    if (controller.empty() || controller_)
        return;
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Error("Animator on '" + object().name() + "': no engine to load its controller with");
        return;
    }
    SetController(engine->Service<AnimatorControllerCache>().Load(controller.path));
}

// Steps by the engine's frame time; without an engine nothing moves.
void Animator::Update() {
    if (Engine* engine = Engine::TryCurrent())
        Update(engine->time().deltaTime());
}

}  // namespace engine
