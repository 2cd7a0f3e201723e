#pragma once

// A plain state machine for code-driven flows: named states with optional enter,
// leave and update callbacks and a deferred switch. The owner calls Update() every frame.
//
//   StateHandler h;
//   h.AddState("idle", onEnterIdle, nullptr, onUpdateIdle);
//   h.AddState("run", onEnterRun, onLeaveRun, onUpdateRun);
//   h.SwitchState("run");   // pending until the next Update()
//   h.Update();             // leave idle (if active), enter run, update run

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace framework {

class StateHandler {
  public:
    using Callback = std::function<void()>;

    struct Entry {
        std::string stateName;
        Callback stateEnterCB;
        Callback stateLeaveCB;
        Callback stateUpdateCB;
    };

    // Appends a state; names are not checked for duplicates. Each callback may be empty.
    void AddState(std::string_view name, Callback stateEnterCB = {}, Callback stateLeaveCB = {},
                  Callback stateUpdateCB = {});

    // Stores the first state whose name equals `name` (ordinal, ignoring case) as the pending
    // state; an unknown name stores none and so cancels a pending switch. The switch happens in
    // the next Update(). Switching to the active state's own name re-enters it.
    void SwitchState(std::string_view name);

    // Performs a pending switch (leave callback of the active state, then enter callback of the
    // pending one, which is read again after the leave callback), then calls the active state's
    // update callback.
    void Update();

    // The active state's name, or empty when none is active.
    std::string_view activeStateName() const;
    // The pending state's name, or empty when no switch is pending.
    std::string_view nextStateName() const;
    std::size_t stateCount() const { return m_States.size(); }

  private:
    static constexpr std::size_t k_None = static_cast<std::size_t>(-1);

    // A deque: AddState inside a callback does not move the entries being called.
    std::deque<Entry> m_States;
    std::size_t m_ActiveState = k_None;
    std::size_t m_NextState = k_None;
};

}  // namespace framework
