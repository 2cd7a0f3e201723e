/*
 * Runs an effect as a state machine over one countdown: PlayEffect enters the delay or the playing
 * phase, and Update counts m_RemainingDuration down and moves to the next phase when it runs out.
 * Initialize has to come before any hook, as it builds the four sorted call lists that the phases
 * work through. Disabling the object sets the state back to None, the only state PlayEffect starts
 * from.
 */
#include "framework/effects/EffectRoot.h"

#include <algorithm>
#include <limits>

#include "framework/EngineAccess.h"
#include "framework/effects/EffectManager.h"
#include "platform/SceneObject.h"

namespace framework {

namespace {

constexpr int kMaxDepth = 33;

// Counts the steps up to the root: 0 for the root itself, 1 for a direct child. The count stops at
// kMaxDepth, so modules deeper than that share one depth.
int DepthBelow(const engine::SceneObject& object, const engine::SceneObject& root) {
    int depth = 0;
    for (const engine::SceneObject* o = &object; o != nullptr && o != &root && depth < kMaxDepth;
         o = o->parent())
        ++depth;
    return depth;
}

void AddEntry(std::vector<EffectRoot::ModuleEntry>& list, EffectModule& module,
              EffectModule::CallOrder order, int depth) {
    // Depth outweighs order because the largest order, 500, is below 1000: order 500 at depth 0
    // gives 500, while order 100 at depth 1 gives 1100 and runs later.
    if (order != EffectModule::CallOrder::None)
        list.push_back({&module, static_cast<std::int64_t>(order) + 1000 * std::int64_t{depth}});
}

std::vector<EffectModule*> Ordered(std::vector<EffectRoot::ModuleEntry>& list) {
    // Stable, so modules with equal keys keep the order in which they were initialised.
    std::stable_sort(list.begin(), list.end(),
                     [](const EffectRoot::ModuleEntry& a, const EffectRoot::ModuleEntry& b) {
                         return a.sortingKey < b.sortingKey;
                     });
    std::vector<EffectModule*> calls;
    calls.reserve(list.size());
    for (const EffectRoot::ModuleEntry& entry : list)
        calls.push_back(entry.module);
    return calls;
}

}  // namespace

void EffectRoot::Awake() {
    Initialize();
}

void EffectRoot::Initialize() {
    if (m_Initialized)
        return;
    m_Initialized = true;
    std::vector<EffectModule*> remaining = object().GetComponentsInChildren<EffectModule>();
    // Set on all modules before the first InitializeEffect, so that a module can already reach the
    // root there.
    for (EffectModule* module : remaining)
        module->m_EffectRoot = this;
    std::vector<ModuleEntry> play, stop, update, late;
    while (!remaining.empty()) {
        EffectModule* module = remaining.back();
        // Taken off before the call, because InitializeEffect may change the list. A module that
        // another one removes is not initialised here and gets no hooks from this root, not even
        // ResetEffect.
        remaining.pop_back();
        m_Modules.push_back(module);
        EffectModule::InitializeArgs args;
        args.remainingModules = &remaining;
        module->InitializeEffect(args);
        const int depth = DepthBelow(module->object(), object());
        AddEntry(play, *module, args.playOrder, depth);
        AddEntry(stop, *module, args.stopOrder, depth);
        AddEntry(update, *module, args.updateOrder, depth);
        AddEntry(late, *module, args.lateUpdateOrder, depth);
    }
    m_PlayCalls = Ordered(play);
    m_StopCalls = Ordered(stop);
    m_UpdateCalls = Ordered(update);
    m_LateStepCalls = Ordered(late);
}

void EffectRoot::Call(const std::vector<EffectModule*>& calls, void (EffectModule::*hook)()) {
    for (EffectModule* module : calls)
        (module->*hook)();
}

void EffectRoot::StartPlaying() {
    // Subtracting frame time from infinity leaves infinity, so a looping effect never stops by
    // running out of time.
    m_RemainingDuration = m_Loop ? std::numeric_limits<float>::infinity() : m_Duration;
    m_State = EffectState::Playing;
    Call(m_PlayCalls, &EffectModule::PlayEffect);
}

void EffectRoot::StartStopping() {
    m_RemainingDuration = m_StopDuration;
    m_State = EffectState::Stopping;
    Call(m_StopCalls, &EffectModule::StopEffect);
}

void EffectRoot::PlayEffect() {
    if (m_State != EffectState::None)
        return;
    Initialize();
    const float delay = m_PlayDelay.Random();
    if (delay > 0) {
        m_RemainingDuration = delay;
        m_State = EffectState::PlayDelay;
    } else {
        StartPlaying();
    }
}

// During the delay the play hooks have not run yet, so the stop hooks and the stop phase are
// skipped.
void EffectRoot::StopEffect() {
    if (m_State == EffectState::Playing)
        StartStopping();
    else if (m_State == EffectState::PlayDelay)
        m_State = EffectState::Done;
}

void EffectRoot::Update() {
    if (m_State == EffectState::None)
        return;
    if (m_State == EffectState::Done) {
        EffectManager::Return(*this);
        return;
    }
    const engine::Time* time = CurrentTime();
    m_RemainingDuration -= time ? time->deltaTime() : 0.0f;
    switch (m_State) {
        case EffectState::PlayDelay:
            if (m_RemainingDuration > 0)
                return;
            StartPlaying();
            break;
        case EffectState::Playing:
            if (m_RemainingDuration <= 0)
                StartStopping();
            break;
        case EffectState::Stopping:
            if (m_RemainingDuration <= 0) {
                m_RemainingDuration = 0;
                m_State = EffectState::Done;
                return;
            }
            break;
        default:
            break;
    }
    // Tests the state after the switch, so the frame that starts or stops the effect already
    // updates its modules in the new phase.
    if (m_State == EffectState::Playing || m_State == EffectState::Stopping)
        Call(m_UpdateCalls, &EffectModule::UpdateEffect);
}

void EffectRoot::LateUpdate() {
    if (m_State == EffectState::Playing || m_State == EffectState::Stopping)
        Call(m_LateStepCalls, &EffectModule::LateStepEffect);
}

void EffectRoot::ResetEffect() {
    m_RemainingDuration = 0;
    m_State = EffectState::None;
    m_Id = -1;
    for (EffectModule* module : m_Modules)
        module->ResetEffect();
}

void EffectRoot::OnDisable() {
    ResetEffect();
}

}  // namespace framework
