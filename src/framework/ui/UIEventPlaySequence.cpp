/*
 * Starts the sequencer of each task whose mask contains the event; a task whose sequencer does not
 * resolve is skipped.
 */
#include "framework/ui/UIEventPlaySequence.h"

#include "platform/SceneObject.h"

namespace framework {

void UIEventPlaySequence::OnEvent(const EventArgs& args) {
    for (const Task& task : m_Tasks)
        if (ContainsType(task.type, args.type))
            if (Sequencer* sequencer = task.sequencer.get())
                sequencer->Play();
}

}  // namespace framework
