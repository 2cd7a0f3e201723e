#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipPlayback.h"

namespace engine {

class SceneObject;

// What a layer is playing: the state, how far it is and how long it lasts.
struct AnimatorStateInfo {
    std::int32_t nameHash = 0;
    std::string_view name;
    float length = 0;          // seconds
    float normalizedTime = 0;  // 1 at the end of the first pass; grows on
    float speed = 0;
    bool loop = false;
    bool IsName(std::string_view stateName) const {
        return nameHash == AnimatorNameHash(stateName);
    }
};

// Runs an AnimatorController on its object: the current state of each layer, cross-fades between
// states, bool and trigger parameters that start transitions, and the states' clips posed onto the
// object and its children (their events go to the AnimationEventReceivers on this object).
// Play and CrossFade requests take effect at the next evaluation: the frame's Update, or an
// explicit Update(0).
class Animator : public Component {
    ENGINE_COMPONENT(Animator)

  public:
    AssetPath controller;  // a controller file below the data folder, loaded when waking

    template <class V>
    void Fields(V& v) {
        v("controller", controller);
    }

    static std::int32_t StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    // Starts over in each layer's default state with the parameters at their defaults.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorController* runtimeController() const { return controller_.get(); }

    bool HasParameter(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition that needs it is taken (or it is reset).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;  // -1 when there is none
    std::string_view GetLayerName(int layer) const;

    // Jumps to a state at `normalizedTime` (its start by default). A negative layer means the
    // first layer that has the state.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    void Play(std::int32_t stateHash, int layer = -1, float normalizedTime = 0);
    // Cross-fades to a state over `seconds` (0 or less is a jump), starting it at
    // `normalizedTime`.
    void CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);
    void CrossFade(std::int32_t stateHash, float seconds, int layer = -1, float normalizedTime = 0);

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // The state being faded to; empty when the layer is not in a transition.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Evaluates: applies requested plays, advances the layers by `deltaTime` seconds, takes the
    // transitions whose conditions hold, poses the objects and delivers the events reached.
    void Update(float deltaTime);

  protected:
    void Awake() override;
    void Update() override;

  private:
    struct Slot {
        int state = -1;
        double time = 0;  // seconds played
        bool fresh = false;
        std::uint64_t play = 0;
    };
    struct PlayRequest {
        bool pending = false;
        int state = -1;
        float seconds = 0;
        float normalizedTime = 0;
    };
    struct Layer {
        Slot current;
        Slot next;  // the target of a transition; state -1 when none
        float fadeDuration = 0;
        float fadeElapsed = 0;
        PlayRequest request;
    };

    const AnimatorStateDefinition* StateOf(int layer, const Slot& slot) const;
    AnimatorStateInfo InfoOf(int layer, const Slot& slot) const;
    bool ValidLayer(int layer, std::string_view operation) const;
    void Enqueue(std::string_view label, std::int32_t stateHash, int layer, float seconds,
                 float normalizedTime);
    void StartSlot(Slot& slot, int layer, int state, float normalizedTime);
    void Begin(int layer, int state, float seconds, float normalizedTime);
    void TakeTransitions(int layer);
    bool Holds(const AnimatorTransition& t, const Layer& layer, int layerIndex) const;
    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    void Warn(const std::string& text) const;

    AnimatorControllerPtr controller_;
    std::vector<Layer> layers_;
    std::vector<bool> values_;  // parameter values, by the controller's order
    std::uint64_t nextPlay_ = 1;
    clip_playback::PoseTargets targets_;
    std::set<std::string> unhandled_;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
