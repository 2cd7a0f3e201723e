/*
 * Combines pause, time scale and a one-frame multiplier into the single scale handed to the
 * engine. The setters write shared static values, and Apply() pushes their product. Two hidden
 * objects close the loop each frame: one resets the multiplier at frame start, the other calls
 * Apply() at frame end.
 */
#include "framework/scenes/TimeManager.h"

#include <string>

#include "framework/EngineAccess.h"
#include "platform/Engine.h"
#include "platform/EngineService.h"

namespace framework {
namespace {

engine::Handle<engine::SceneObject>& PreObject() {
    static engine::Handle<engine::SceneObject> handle;
    return handle;
}

engine::Handle<engine::SceneObject>& PostObject() {
    static engine::Handle<engine::SceneObject> handle;
    return handle;
}

}  // namespace

float TimeManager::appliedTimeScale() {
    // Pause overrides the product without changing it: 0.5 x 0.2 gives 0.1, and the same 0.1
    // returns after unpausing.
    return s_Pause ? 0.0f : s_TimeScale * s_PerFrameTimeScaleMultiplier;
}

void TimeManager::Apply() {
    // Without an engine the values just stay in the statics until a later Apply().
    if (engine::Time* time = CurrentTime()) {
        time->SetTimeScale(appliedTimeScale());
    }
}

void TimeManager::SetTimeScale(float value) {
    s_TimeScale = value;
    Apply();
}

void TimeManager::SetPause(bool value) {
    s_Pause = value;
    Apply();
}

void TimeManager::SetPerFrameTimeScaleMultiplier(float value) {
    // Not applied here. With both objects present, the end-of-frame hook passes it on.
    s_PerFrameTimeScaleMultiplier = value;
    if (!initialized() && CurrentEngine() != nullptr) {
        Initialize();
    }
}

void TimeManager::Reset() {
    s_Pause = false;
    s_TimeScale = 1.0f;
    s_PerFrameTimeScaleMultiplier = 1.0f;
    Apply();
}

bool TimeManager::initialized() {
    return static_cast<bool>(PreObject()) && static_cast<bool>(PostObject());
}

void TimeManager::Initialize() {
    const float multiplier = s_PerFrameTimeScaleMultiplier;
    const bool wasInitialized = initialized();
    if (!wasInitialized) {
        Reset();
    }
    if (CurrentEngine() == nullptr) {
        return;
    }
    engine::World& world = CurrentWorld();
    // Each handle is checked separately, so if only one object was lost, only that one is created
    // again.
    if (!PreObject()) {
        engine::SceneObject& pre = world.CreateObject(std::string(k_PreObjectName));
        pre.SetKeepOnLoad(true);
        pre.AddComponent<TimeManagerPre>();
        PreObject() = pre.handle();
    }
    if (!PostObject()) {
        engine::SceneObject& post = world.CreateObject(std::string(k_PostObjectName));
        post.SetKeepOnLoad(true);
        post.AddComponent<TimeManagerPost>();
        PostObject() = post.handle();
    }
    if (wasInitialized) {
        s_PerFrameTimeScaleMultiplier = multiplier;
    }
}

// --- the hidden components ---------------------------------------------------------------------

namespace {

// Calls the Pre objects' step at the start of every frame, while an enabled one exists.
class TimeManagerFrameStart final : public engine::EngineService {
  public:
    void OnFrameStart(engine::Engine&) override {
        // Changes only the stored multiplier; the engine keeps the scale from the last Apply(), so
        // this frame still runs with it.
        if (enabledPreObjects > 0) {
            TimeManager::ResetPerFrameMultiplier();
        }
    }
    int enabledPreObjects = 0;
};

}  // namespace

void TimeManagerPre::OnEnable() {
    // m_Counted lets each component add at most one to the shared count, which keeps the decrement
    // in OnDisable() balanced.
    if (!m_Counted) {
        ++engine::Engine::Current().Service<TimeManagerFrameStart>().enabledPreObjects;
        m_Counted = true;
    }
}

void TimeManagerPre::OnDisable() {
    if (m_Counted) {
        // The engine or its service may already be gone here; the flag is cleared either way.
        if (engine::Engine* e = CurrentEngine()) {
            if (auto* service = e->FindService<TimeManagerFrameStart>()) {
                --service->enabledPreObjects;
            }
        }
        m_Counted = false;
    }
}

void TimeManagerPost::OnEnable() {
    // 0 means no hook is registered, so enabling twice does not add a second one.
    if (m_Hook == 0) {
        m_Hook = engine::Engine::Current().AddEndOfFrameHook([] { TimeManager::Apply(); });
    }
}

void TimeManagerPost::Unhook() {
    if (m_Hook != 0) {
        if (engine::Engine* e = CurrentEngine()) {
            e->RemoveEndOfFrameHook(m_Hook);
        }
        // Clearing the id makes a second call harmless, as OnDisable() and OnDestroy() both come
        // here.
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
