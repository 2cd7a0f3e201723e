#pragma once

// The root of a task tree: a SequenceTask that plays either by itself every frame
// (m_AutoUpdate) or when someone calls it (UIEventPlaySequence). A finished sequence keeps
// reporting Success until it is stopped.
//
//   {"type": "Sequencer", "m_AutoUpdate": true, "m_PlayOnStart": true}

#include "framework/messaging/SequenceTask.h"

namespace framework {

class Sequencer : public SequenceTask {
    ENGINE_COMPONENT(Sequencer)
  public:
    bool m_AutoUpdate = true;
    // Plays once the component has started (a scene's opening flow).
    bool m_PlayOnStart = false;

    template <class V>
    void Fields(V& v) {
        v("m_AutoUpdate", m_AutoUpdate);
        v("m_PlayOnStart", m_PlayOnStart);
    }

    bool autoUpdate() const { return m_AutoUpdate; }
    void SetAutoUpdate(bool value) { m_AutoUpdate = value; }
    bool isPlaying() const { return m_IsPlaying; }

    // Enters the sequence (restarting it), then counts as playing.
    void Play();
    // Leaves the sequence.
    void Stop();

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    bool m_IsPlaying = false;
};

}  // namespace framework
