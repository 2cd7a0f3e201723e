#pragma once

// A state machine whose states are components on the machine's object and its descendants.
// Each state reports a result per update; the transitions for that result, then the
// permanent states, decide the next state. The owner calls Initialize() once and ManagedUpdate()
// every frame.
//
//   class Idle : public framework::StateMachine::AbstractState {
//       ENGINE_COMPONENT(Idle)
//   protected:
//       bool OnCanEnterState() override { return true; }
//       UpdateResult OnUpdateState() override { return elapsedStateTime() > 2 ? Success : Running;
//       }
//   };

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"

namespace framework {

class StateMachine : public engine::Component {
    ENGINE_COMPONENT(StateMachine)
  public:
    enum UpdateResult : int { None = 0, Running = 1, Success = 2, Failure = 3 };

    class AbstractState;

    // A reference to a state: authored as the path of its object (the first AbstractState on it),
    // or set from code to a particular state.
    struct StateRef {
        engine::ObjectRef object;
        engine::Handle<AbstractState> state;

        StateRef() = default;
        StateRef(AbstractState* s);  // NOLINT(google-explicit-constructor): a plain reference
        AbstractState* get() const;
        explicit operator bool() const { return get() != nullptr; }
    };

    struct Transition {
        std::string name;  // a label for authoring only
        StateRef state;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("state", state);
        }
    };

    class AbstractState : public engine::Component {
      public:
        using UpdateResult = StateMachine::UpdateResult;
        static constexpr UpdateResult None = StateMachine::None;
        static constexpr UpdateResult Running = StateMachine::Running;
        static constexpr UpdateResult Success = StateMachine::Success;
        static constexpr UpdateResult Failure = StateMachine::Failure;

        const std::vector<Transition>& runningTransitions() const { return m_RunningTransitions; }
        const std::vector<Transition>& successTransitions() const { return m_SuccessTransitions; }
        const std::vector<Transition>& failureTransitions() const { return m_FailureTransitions; }
        std::vector<Transition>& runningTransitions() { return m_RunningTransitions; }
        std::vector<Transition>& successTransitions() { return m_SuccessTransitions; }
        std::vector<Transition>& failureTransitions() { return m_FailureTransitions; }

        float elapsedStateTime() const { return m_ElapsedStateTime; }
        float elapsedStateUnscaledTime() const { return m_ElapsedStateUnscaledTime; }
        float enterStateTime() const { return m_EnterStateTime; }
        float enterStateUnscaledTime() const { return m_EnterStateUnscaledTime; }
        float leaveStateTime() const { return m_LeaveStateTime; }

        // Calls OnInitialize.
        void Initialize() { OnInitialize(); }
        // Elapsed times to 0, the enter times from the game and unscaled clocks, then
        // OnEnterState.
        void EnterState();
        bool CanEnterState() { return OnCanEnterState(); }
        // The leave time from the game clock, then OnLeaveState.
        void LeaveState();
        // OnUpdateState, then the frame's scaled and unscaled delta times are added to the
        // elapsed times.
        UpdateResult UpdateState();

        // Authoring and debug tools only; nothing at run time.
        virtual void Verify(std::vector<std::string>& /*args*/) {}

        template <class V>
        void Fields(V& v) {
            v("m_RunningTransitions", m_RunningTransitions);
            v("m_SuccessTransitions", m_SuccessTransitions);
            v("m_FailureTransitions", m_FailureTransitions);
        }

      protected:
        virtual void OnInitialize() {}
        virtual void OnEnterState() {}
        virtual bool OnCanEnterState() = 0;
        virtual void OnLeaveState() {}
        virtual UpdateResult OnUpdateState() = 0;
        virtual void OnVerify(std::vector<std::string>& /*args*/) {}
        virtual void OnRuntimeInspectorGUI(std::vector<std::string>& /*args*/) {}

        std::vector<Transition> m_RunningTransitions;
        std::vector<Transition> m_SuccessTransitions;
        std::vector<Transition> m_FailureTransitions;
        float m_ElapsedStateTime = 0;
        float m_ElapsedStateUnscaledTime = 0;
        float m_EnterStateTime = 0;
        float m_EnterStateUnscaledTime = 0;
        float m_LeaveStateTime = 0;
    };

    // Collects every AbstractState on this object and its descendants, inactive ones included,
    // in hierarchy order, and initialises them in that order. Calling it again appends the states
    // a second time.
    void Initialize();
    // One frame: enter the default state when none is active, update the active
    // state, take the first enterable transition for its result, else the first enterable
    // permanent state. Does nothing while this component is not active and enabled.
    void ManagedUpdate();
    // Leaves the active state, then enters `state` (without asking CanEnterState).
    void SwitchState(AbstractState* state);

    AbstractState* activeState() const { return m_ActiveState.get(); }
    AbstractState* previousState() const { return m_PreviousState.get(); }
    int stateCount() const { return static_cast<int>(m_States.size()); }
    AbstractState* GetState(int index) const;

    StateRef m_DefaultState;
    std::vector<StateRef> m_PermanentStates;

    template <class V>
    void Fields(V& v) {
        v("m_DefaultState", m_DefaultState);
        v("m_PermanentStates", m_PermanentStates);
    }

  private:
    void Leave(AbstractState* state);
    void Enter(AbstractState* state);
    bool TryTransitions(const std::vector<Transition>& transitions);

    std::vector<engine::Handle<AbstractState>> m_States;
    engine::Handle<AbstractState> m_ActiveState;
    engine::Handle<AbstractState> m_PreviousState;
};

// A state that can never be entered through a transition or as a permanent state; its update
// returns Success.
class NullState : public StateMachine::AbstractState {
    ENGINE_COMPONENT(NullState)
  protected:
    bool OnCanEnterState() override { return false; }
    UpdateResult OnUpdateState() override { return Success; }
};

}  // namespace framework
