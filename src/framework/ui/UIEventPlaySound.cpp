/*
 * Plays the cue of each matching task at the origin, so one event can start several sounds.
 */
#include "framework/ui/UIEventPlaySound.h"

#include "framework/audio/SoundManager.h"

namespace framework {

void UIEventPlaySound::OnEvent(const EventArgs& args) {
    for (const Task& task : m_Tasks)
        if (ContainsType(task.type, args.type))
            SoundManager::PlayOneShot(task.soundCue.get(), {0, 0, 0});
}

}  // namespace framework
