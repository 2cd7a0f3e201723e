#pragma once

namespace framework {

// How a playing sound is stopped.
enum class SoundStopMode {
    AsAuthored = 0,  // the phases named by the config's stop mode play to their end
    Hard = 1,        // nothing plays out: fade out at once
};

}  // namespace framework
