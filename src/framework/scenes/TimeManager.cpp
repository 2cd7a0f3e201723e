/*
 * Keeps pause, scale and per-frame multiplier in a service of the running engine and passes their
 * product to the engine's clock. A multiplier set during a frame is applied by the end-of-frame
 * hook, then put back to 1 at the next frame start; that frame's own hook gives the engine the
 * plain scale again. The two hidden components only switch these steps on and off: the Pre object
 * by a count in the shared state, the Post object by owning the hook.
 */
#include "framework/scenes/TimeManager.h"

#include <string>

#include "framework/EngineState.h"
#include "platform/EngineService.h"
#include "platform/SceneObject.h"

namespace framework {
namespace {

// The running engine's game time. Its frame-start step resets the per-frame multiplier while an
// enabled Pre object exists.
struct TimeManagerState final : engine::EngineService {
    bool pause = false;
    float timeScale = 1.0f;
    float perFrameMultiplier = 1.0f;
    engine::Handle<engine::SceneObject> preObject;
    engine::Handle<engine::SceneObject> postObject;
    // A count rather than a flag, so with several Pre objects the reset goes on until the last one
    // is disabled.
    int enabledPreObjects = 0;

    void OnFrameStart(engine::Engine&) override {
        if (enabledPreObjects > 0) {
            // Only the stored value changes. The engine keeps the scale from the last Apply, which
            // is how the multiplier still reaches this frame.
            perFrameMultiplier = 1.0f;
        }
    }
    // Pause is held apart from the scale, so unpausing brings the old scale back. Scale 0.5 with
    // multiplier 0.2 gives 0.1, and 0 while paused.
    float applied() const { return pause ? 0.0f : timeScale * perFrameMultiplier; }
};

TimeManagerState* State() {
    return CurrentState<TimeManagerState>();
}

// Creates whichever of the two hidden objects is missing; touches no value.
void CreateMissingObjects(engine::Engine& running, TimeManagerState& state) {
    engine::World& world = running.world();
    if (!state.preObject) {
        engine::SceneObject& pre = world.CreateObject(std::string(TimeManager::k_PreObjectName));
        pre.SetKeepOnLoad(true);
        pre.AddComponent<TimeManagerPre>();
        state.preObject = pre.handle();
    }
    if (!state.postObject) {
        engine::SceneObject& post = world.CreateObject(std::string(TimeManager::k_PostObjectName));
        post.SetKeepOnLoad(true);
        post.AddComponent<TimeManagerPost>();
        state.postObject = post.handle();
    }
}

}  // namespace

float TimeManager::timeScale() {
    const TimeManagerState* state = State();
    // Leaves the per-frame multiplier out; appliedTimeScale includes it.
    return !state ? 1.0f : state->pause ? 0.0f : state->timeScale;
}

bool TimeManager::pause() {
    const TimeManagerState* state = State();
    return state && state->pause;
}

float TimeManager::perFrameTimeScaleMultiplier() {
    const TimeManagerState* state = State();
    return state ? state->perFrameMultiplier : 1.0f;
}

float TimeManager::appliedTimeScale() {
    const TimeManagerState* state = State();
    return state ? state->applied() : 1.0f;
}

void TimeManager::Apply() {
    if (engine::Engine* running = engine::Engine::TryCurrent()) {
        running->time().SetTimeScale(running->Service<TimeManagerState>().applied());
    }
}

void TimeManager::SetTimeScale(float value) {
    if (TimeManagerState* state = State()) {
        state->timeScale = value;
        Apply();
    }
}

void TimeManager::SetPause(bool value) {
    if (TimeManagerState* state = State()) {
        state->pause = value;
        Apply();
    }
}

void TimeManager::SetPerFrameTimeScaleMultiplier(float value) {
    engine::Engine* running = engine::Engine::TryCurrent();
    if (!running) {
        return;
    }
    TimeManagerState& state = running->Service<TimeManagerState>();
    // Not applied here: the Post object's hook does that at the end of the frame, which is why the
    // objects must exist. Calling Initialize instead would run Reset and lose the value just
    // stored.
    state.perFrameMultiplier = value;
    CreateMissingObjects(*running, state);
}

void TimeManager::ResetPerFrameMultiplier() {
    if (TimeManagerState* state = State()) {
        state->perFrameMultiplier = 1.0f;
    }
}

void TimeManager::Reset() {
    if (TimeManagerState* state = State()) {
        state->pause = false;
        state->timeScale = 1.0f;
        state->perFrameMultiplier = 1.0f;
        Apply();
    }
}

bool TimeManager::initialized() {
    const TimeManagerState* state = FindCurrentState<TimeManagerState>();
    // Both objects must be there; with one gone, Initialize runs again, resets the values and
    // creates only the missing one.
    return state && state->preObject && state->postObject;
}

void TimeManager::Initialize() {
    engine::Engine* running = engine::Engine::TryCurrent();
    if (!running || initialized()) {
        return;
    }
    Reset();
    CreateMissingObjects(*running, running->Service<TimeManagerState>());
}

// --- the hidden components ---------------------------------------------------------------------

void TimeManagerPre::OnEnable() {
    // m_Counted pairs each increment with one decrement, however often the callbacks run.
    if (!m_Counted) {
        ++engine::Engine::Current().Service<TimeManagerState>().enabledPreObjects;
        m_Counted = true;
    }
}

void TimeManagerPre::OnDisable() {
    if (m_Counted) {
        if (auto* state = FindCurrentState<TimeManagerState>()) {
            --state->enabledPreObjects;
        }
        m_Counted = false;
    }
}

void TimeManagerPost::OnEnable() {
    if (m_Hook == 0) {
        m_Hook = engine::Engine::Current().AddEndOfFrameHook([] { TimeManager::Apply(); });
    }
}

void TimeManagerPost::Unhook() {
    // Both OnDisable and OnDestroy come here. Zero means no hook is held, so the second call does
    // nothing.
    if (m_Hook != 0) {
        if (engine::Engine* running = engine::Engine::TryCurrent()) {
            running->RemoveEndOfFrameHook(m_Hook);
        }
        m_Hook = 0;
    }
}

void TimeManagerPost::OnDisable() {
    Unhook();
}
void TimeManagerPost::OnDestroy() {
    Unhook();
}

}  // namespace framework
