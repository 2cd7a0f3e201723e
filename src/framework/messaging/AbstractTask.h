#pragma once

// Tasks: small scene components that each do one step of a scripted flow (play an animation or a
// sound, wait, show a screen, toggle objects) and report every frame whether they still run.
// Composite tasks (SequenceTask, ParallelTask, RandomTask, ...) drive the tasks on their direct
// child objects, so a flow is a tree of objects; a Sequencer at its root plays it.
//
// Lifecycle, as a parent drives a task:
//   task.EnterState();                       // initialises once, then OnEnter
//   while (task.UpdateState() != TaskResult::Success) { ...next frame... }
//   task.LeaveState();                       // OnLeave
// The elapsed times seen by the first OnUpdate after entering are 0.

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace framework {

enum class TaskResult : std::int32_t { None = 0, Running = 1, Success = 2 };

class AbstractTask;
// The tasks a composite drives; a task destroyed since it was collected reads null and counts
// as done.
using TaskList = std::vector<engine::Handle<AbstractTask>>;

class AbstractTask : public engine::Component {
  public:
    float elapsedStateTime() const { return m_ElapsedStateTime; }
    float elapsedStateUnscaledTime() const { return m_ElapsedStateUnscaledTime; }
    float enterStateTime() const { return m_EnterStateTime; }
    float enterStateUnscaledTime() const { return m_EnterStateUnscaledTime; }
    TaskResult lastResult() const { return m_LastResult; }
    bool isInState() const { return m_IsInState; }
    bool initialized() const { return m_Initialized; }

    // Runs OnInitialize once if it has not run yet.
    void TryInitialize();
    // Starts the task: elapsed times to 0, enter times from the clocks, OnEnter.
    void EnterState();
    // One frame: OnUpdate, then the frame's scaled and unscaled time added to the elapsed times.
    TaskResult UpdateState();
    // Stops the task: OnLeave.
    void LeaveState();

    // Appends, in child order, the first task of every direct child object that is active itself
    // and whose task is enabled.
    void GetChildTasks(TaskList& list) const;

  protected:
    void Start() override { TryInitialize(); }

    virtual void OnInitialize() {}
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual TaskResult OnUpdate() = 0;

  private:
    float m_ElapsedStateTime = 0;
    float m_ElapsedStateUnscaledTime = 0;
    float m_EnterStateTime = 0;
    float m_EnterStateUnscaledTime = 0;
    TaskResult m_LastResult = TaskResult::None;
    bool m_Initialized = false;
    bool m_IsInState = false;
};

}  // namespace framework
