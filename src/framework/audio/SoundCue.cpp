/*
 * Keeps the cue's selection as an index that GetSoundConfigs reads and Next moves, both by the
 * play mode. Each passes its call on to the sound in the selected entry, so nested cues resolve
 * down to configs and step along with their parent. With no entries both return at once.
 */
#include "framework/audio/SoundCue.h"

#include "framework/EngineAccess.h"
#include "framework/audio/SoundConfig.h"

namespace framework {

namespace {

void NextOf(SoundCue::Entry& entry) {
    if (AbstractSound* sound = entry.config1.get())
        sound->Next();
}

void ConfigsOf(SoundCue::Entry& entry, std::vector<SoundConfig*>& list) {
    if (AbstractSound* sound = entry.config1.get())
        sound->GetSoundConfigs(list);
}

}  // namespace

void SoundCue::AddEntry(std::shared_ptr<AbstractSound> sound) {
    Entry entry;
    entry.config1.Assign(std::move(sound));
    m_Entries.push_back(std::move(entry));
}

void SoundCue::GetSoundConfigs(std::vector<SoundConfig*>& list) {
    if (m_Entries.empty())
        return;
    switch (m_Playmode) {
        case Playmode::RandomNoImmediateRepeat:
        case Playmode::Random:
        case Playmode::Forward:
            if (m_Index >= 0 && m_Index < count())
                ConfigsOf(m_Entries[static_cast<std::size_t>(m_Index)], list);
            break;
        case Playmode::Parallel:
            m_Index = 0;
            for (Entry& entry : m_Entries)
                ConfigsOf(entry, list);
            break;
        case Playmode::Empty:
            break;
    }
}

void SoundCue::Next() {
    if (m_Entries.empty())
        return;
    m_PrevIndex = m_Index;
    switch (m_Playmode) {
        case Playmode::RandomNoImmediateRepeat:
            // The result is used as an index, so the range has to exclude count().
            m_Index = CurrentRandom().Range(0, count());
            // A repeated draw moves to the following entry, wrapping at the end: of three entries,
            // 2 after 2 becomes 0. A single entry still repeats, since (0 + 1) % 1 is 0.
            if (m_Index == m_PrevIndex)
                m_Index = (m_Index + 1) % count();
            NextOf(m_Entries[static_cast<std::size_t>(m_Index)]);
            break;
        case Playmode::Random:
            m_Index = CurrentRandom().Range(0, count());
            NextOf(m_Entries[static_cast<std::size_t>(m_Index)]);
            break;
        case Playmode::Forward:
            m_Index = m_Index + 1 >= count() ? 0 : m_Index + 1;
            NextOf(m_Entries[static_cast<std::size_t>(m_Index)]);
            break;
        case Playmode::Parallel:
            m_Index = 0;
            // All entries sound together here, so all are advanced; the choosing modes advance
            // just the newly chosen one.
            for (Entry& entry : m_Entries)
                NextOf(entry);
            break;
        case Playmode::Empty:
            break;
    }
}

void SoundCue::Reset() {
    m_Index = 0;
    m_PrevIndex = 0;
}

}  // namespace framework
