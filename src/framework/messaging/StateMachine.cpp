/*
 * Drives component-based states: ManagedUpdate makes sure a state is active, updates it, and uses
 * the returned result to pick which transitions to test before trying the permanent states. Every
 * change of state goes through Leave and then Enter, which keep the active and previous handles in
 * step with the hooks. States are held by handle and checked for null before use.
 */
#include "framework/messaging/StateMachine.h"

#include "framework/EngineAccess.h"
#include "platform/SceneObject.h"

namespace framework {

StateMachine::StateRef::StateRef(AbstractState* s) {
    if (s != nullptr) {
        state = s->handle<AbstractState>();
    }
}

StateMachine::AbstractState* StateMachine::StateRef::get() const {
    // A directly set state wins over the object path; the path is resolved again on each call.
    if (AbstractState* s = state.get()) {
        return s;
    }
    if (engine::SceneObject* o = object.get()) {
        return o->GetComponent<AbstractState>();
    }
    return nullptr;
}

// --- AbstractState -----------------------------------------------------------------------------

void StateMachine::AbstractState::EnterState() {
    m_ElapsedStateTime = 0;
    m_ElapsedStateUnscaledTime = 0;
    const engine::Time* time = CurrentTime();
    m_EnterStateTime = time ? static_cast<float>(time->time()) : 0.0f;
    m_EnterStateUnscaledTime = time ? static_cast<float>(time->unscaledTime()) : 0.0f;
    OnEnterState();
}

void StateMachine::AbstractState::LeaveState() {
    const engine::Time* time = CurrentTime();
    m_LeaveStateTime = time ? static_cast<float>(time->time()) : 0.0f;
    OnLeaveState();
}

StateMachine::UpdateResult StateMachine::AbstractState::UpdateState() {
    // The hook runs before the time is added, so the first update after entering sees an elapsed
    // time of 0; with frames of 0.02 s the second sees 0.02.
    const UpdateResult result = OnUpdateState();
    if (const engine::Time* time = CurrentTime()) {
        m_ElapsedStateTime += time->deltaTime();
        m_ElapsedStateUnscaledTime += time->unscaledDeltaTime();
    }
    return result;
}

// --- StateMachine ------------------------------------------------------------------------------

void StateMachine::Initialize() {
    const std::vector<AbstractState*> found = object().GetComponentsInChildren<AbstractState>(true);
    const std::size_t first = m_States.size();
    for (AbstractState* state : found) {
        m_States.push_back(state->handle<AbstractState>());
    }
    // Hooks start only after all found states are listed, so OnInitialize can already reach its
    // siblings through GetState. Starting at `first` keeps a repeated call from running over the
    // older entries.
    for (std::size_t i = first; i < m_States.size(); ++i) {
        if (AbstractState* state = m_States[i].get()) {
            state->Initialize();
        }
    }
}

StateMachine::AbstractState* StateMachine::GetState(int index) const {
    if (index < 0 || index >= stateCount()) {
        return nullptr;
    }
    return m_States[static_cast<std::size_t>(index)].get();
}

void StateMachine::Leave(AbstractState* state) {
    m_PreviousState = state ? state->handle<AbstractState>() : engine::Handle<AbstractState>{};
    if (AbstractState* active = m_ActiveState.get()) {
        // During this hook the state still counts as active, and previousState() already returns
        // it.
        active->LeaveState();
        m_ActiveState.reset();
    }
}

void StateMachine::Enter(AbstractState* state) {
    // Set before the hook, so that OnEnterState sees its own state as active.
    m_ActiveState = state ? state->handle<AbstractState>() : engine::Handle<AbstractState>{};
    if (state != nullptr) {
        state->EnterState();
    }
}

// Passing null leaves the machine without an active state, and the next ManagedUpdate enters the
// default one.
void StateMachine::SwitchState(AbstractState* state) {
    Leave(activeState());
    Enter(state);
}

bool StateMachine::TryTransitions(const std::vector<Transition>& transitions) {
    // Indexed: a state's hooks may change its own transition array.
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        AbstractState* target = transitions[i].state.get();
        // List order is priority. The active state is not excluded as a target, so a transition to
        // itself leaves and re-enters it, setting its elapsed times back to 0.
        if (target != nullptr && target->isActiveAndEnabled() && target->CanEnterState()) {
            Leave(activeState());
            Enter(target);
            return true;
        }
    }
    return false;
}

void StateMachine::ManagedUpdate() {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (activeState() == nullptr) {
        Enter(m_DefaultState.get());
    }
    // Read again, because OnEnterState may itself have switched to another state.
    AbstractState* active = activeState();
    if (active == nullptr) {
        return;  // no default state: nothing to update
    }
    // A taken transition ends the frame, so the new state gets its first update on the next call.
    // None matches no transition list and goes straight to the permanent states.
    const UpdateResult result = active->UpdateState();
    switch (result) {
        case Running:
            if (TryTransitions(active->runningTransitions()))
                return;
            break;
        case Success:
            if (TryTransitions(active->successTransitions()))
                return;
            break;
        case Failure:
            if (TryTransitions(active->failureTransitions()))
                return;
            break;
        default:
            break;
    }
    for (std::size_t i = 0; i < m_PermanentStates.size(); ++i) {
        AbstractState* candidate = m_PermanentStates[i].get();
        // Skipping the active state keeps it from being re-entered every frame, but later entries
        // can still replace it: with A and B both enterable and A active, the scan passes A and
        // enters B.
        if (candidate == nullptr || candidate == activeState()) {
            continue;
        }
        if (candidate->isActiveAndEnabled() && candidate->CanEnterState()) {
            Leave(activeState());
            Enter(candidate);
            return;
        }
    }
}

}  // namespace framework
