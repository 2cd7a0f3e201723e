#pragma once

namespace framework {

// Where an effect is in its life.
enum class EffectState {
    None = 0,       // pooled or acquired, not started
    PlayDelay = 1,  // waiting for its start
    Playing = 2,
    Stopping = 3,
    Stopped = 4,  // not used
    Done = 5,     // goes back to the pool in its next update
};

}  // namespace framework
