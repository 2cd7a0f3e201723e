/*
 * Loads the component's mixer on Awake unless its path is already in a list held by an engine
 * service, which all instances in that engine share.
 */
#include "framework/audio/SoundMixerSetup.h"

#include <string>
#include <vector>

#include "framework/EngineState.h"
#include "framework/audio/SoundMixer.h"

namespace framework {

namespace {

struct LoadedMixers final : engine::EngineService {
    std::vector<std::string> paths;
};

}  // namespace

void SoundMixerSetup::Awake() {
    LoadedMixers* loaded = CurrentState<LoadedMixers>();
    if (loaded == nullptr || m_Mixer.empty())
        return;
    for (const std::string& path : loaded->paths)
        if (path == m_Mixer.path)
            return;
    // Only a successful load is recorded, so a later component can retry a failed path.
    if (SoundMixer::LoadMixer(m_Mixer.path) != nullptr)
        loaded->paths.push_back(m_Mixer.path);
}

}  // namespace framework
