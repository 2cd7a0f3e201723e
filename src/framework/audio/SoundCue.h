#pragma once

// What callers play: an ordered set of entries (configs or further cues) and a rule that picks
// which entry plays next.
//
//   {"type": "SoundCue", "m_Playmode": "Forward",
//    "m_Entries": [{"config1": "data/sound/step_1.json"}, {"config1": "data/sound/step_2.json"}]}
//
// A play reads the current selection (GetSoundConfigs) and then advances it (Next), so each play
// uses the selection made at the end of the previous one; the first play uses the first entry.

#include <string_view>
#include <vector>

#include "framework/audio/AbstractSound.h"

namespace framework {

class SoundCue : public AbstractSound {
    ENGINE_DATA_ASSET(SoundCue)
  public:
    enum class Playmode {
        Empty = 0,
        RandomNoImmediateRepeat = 1,
        Random = 2,
        Forward = 3,
        Parallel = 4
    };

    struct Entry {
        engine::AssetRef<AbstractSound> config1;

        template <class V>
        void Fields(V& v) {
            v("config1", config1);
        }
    };

    void Next() override;
    void GetSoundConfigs(std::vector<SoundConfig*>& list) override;
    // Both indices back to 0 (authoring tools).
    void Reset();

    Playmode playmode() const { return m_Playmode; }
    int index() const { return m_Index; }
    int previousIndex() const { return m_PrevIndex; }
    const std::vector<Entry>& entries() const { return m_Entries; }

    // Authoring in code.
    void SetPlaymode(Playmode mode) { m_Playmode = mode; }
    void AddEntry(std::shared_ptr<AbstractSound> sound);

    template <class V>
    void Fields(V& v) {
        v("m_Playmode", m_Playmode);
        v("m_Entries", m_Entries);
    }

  private:
    int count() const { return static_cast<int>(m_Entries.size()); }

    Playmode m_Playmode = Playmode::RandomNoImmediateRepeat;
    std::vector<Entry> m_Entries;
    int m_Index = 0;
    int m_PrevIndex = 0;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::SoundCue::Playmode> {
    static constexpr std::string_view names[] = {"Empty", "RandomNoImmediateRepeat", "Random",
                                                 "Forward", "Parallel"};
};
