/*
 * Resolves a sound's settings through its template chain, loads its clips on first use and decides
 * how many copies may play. TryAlloc admits a copy, against the limit group if there is one and
 * otherwise against the config's own limit, and each admission must be paired with one Release.
 * m_AllocCount counts admissions, while m_Instances lists the sounds themselves, for stopping,
 * ducking and letting go in the destructor.
 */
#include "framework/audio/SoundConfig.h"

#include <algorithm>

#include "framework/EngineAccess.h"
#include "framework/audio/SoundInstance.h"
#include "framework/audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioClipCache.h"

namespace framework {

const SoundConfig& SoundConfig::Resolved(Override code) const {
    const OverrideMask bit = MaskOf(code);
    const SoundConfig* config = this;
    // A chain of references cannot loop (the data assets refuse that), but one made in code
    // might; a chain longer than the number of settings is cut there.
    for (int steps = 0; steps < 64; ++steps) {
        // The walk stops at the first config that owns the setting, or at the end of the chain,
        // whose own field is used whether or not its mask has the bit.
        const SoundConfig* next = config->m_Template.get();
        if (next == nullptr || (config->m_OverrideMask & bit) != 0)
            break;
        config = next;
    }
    return *config;
}

std::vector<SoundConfig::Override> SoundConfig::OverridesOf(OverrideMask mask) {
    std::vector<Override> codes;
    // Starts at 1 because None has no bit. A mask of 1028 (4 + 1024) gives InClip (2) and Pitch
    // (10). InSeek has to stay the last code, or later ones would be dropped here.
    for (int code = 1; code <= static_cast<int>(Override::InSeek); ++code)
        if (mask & MaskOf(static_cast<Override>(code)))
            codes.push_back(static_cast<Override>(code));
    return codes;
}

SoundConfig::OverrideMask SoundConfig::MaskOf(const std::vector<Override>& codes) {
    OverrideMask mask = 0;
    for (Override code : codes)
        mask |= MaskOf(code);
    return mask;
}

std::vector<SoundConfig::StopPhase> SoundConfig::PhasesOf(StopModeMask mask) {
    std::vector<StopPhase> phases;
    // Phase n is bit n, matching the FinishIn, FinishLoop and FinishOut masks 1, 2 and 4; a mask
    // of 5 gives FinishIn and FinishOut.
    for (int phase = 0; phase < 3; ++phase)
        if (mask & (1u << phase))
            phases.push_back(static_cast<StopPhase>(phase));
    return phases;
}

SoundConfig::StopModeMask SoundConfig::MaskOf(const std::vector<StopPhase>& phases) {
    StopModeMask mask = 0;
    for (StopPhase phase : phases)
        mask |= 1u << static_cast<unsigned>(phase);
    return mask;
}

namespace {

const engine::AudioClipPtr& LoadOnce(bool& tried, engine::AudioClipPtr& clip,
                                     const engine::AssetPath& file) {
    if (!tried && !file.empty()) {
        if (engine::Engine* e = CurrentEngine()) {
            // Marked only once an engine exists, so an earlier call can try again later, while a
            // file that failed to load is not read again on every use.
            tried = true;
            clip = e->Service<engine::AudioClipCache>().Load(file.path);
        }
    }
    return clip;
}

}  // namespace

const engine::AudioClipPtr& SoundConfig::InClipLoaded() const {
    return LoadOnce(m_InClip.tried, m_InClip.clip, m_InClipFile);
}
const engine::AudioClipPtr& SoundConfig::LoopClipLoaded() const {
    return LoadOnce(m_LoopClip.tried, m_LoopClip.clip, m_LoopClipFile);
}
const engine::AudioClipPtr& SoundConfig::OutClipLoaded() const {
    return LoadOnce(m_OutClip.tried, m_OutClip.clip, m_OutClipFile);
}

void SoundConfig::SetClips(engine::AudioClipPtr in, engine::AudioClipPtr loop,
                           engine::AudioClipPtr out) {
    // Marking the clips as tried keeps the file paths from being loaded over them, even where a
    // clip passed in is null.
    m_InClip = {true, std::move(in)};
    m_LoopClip = {true, std::move(loop)};
    m_OutClip = {true, std::move(out)};
}

void SoundConfig::SetClipFiles(engine::AssetPath in, engine::AssetPath loop,
                               engine::AssetPath out) {
    m_InClipFile = std::move(in);
    m_LoopClipFile = std::move(loop);
    m_OutClipFile = std::move(out);
    // Forgets the loaded clips, so the next use loads from the new paths.
    m_InClip = {};
    m_LoopClip = {};
    m_OutClip = {};
}

std::size_t SoundConfig::instanceCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Instances.begin(), m_Instances.end(),
                      [](const engine::Handle<SoundInstance>& h) { return bool(h); }));
}

SoundConfig::~SoundConfig() {
    // The list is moved out first, so a RemoveInstance call made while a sound lets go cannot
    // change the vector being walked.
    const std::vector<engine::Handle<SoundInstance>> live = std::move(m_Instances);
    m_Instances.clear();
    for (const auto& handle : live)
        if (SoundInstance* sound = handle.get(); sound != nullptr && sound->config() == this)
            sound->ReleaseConfig();
}

void SoundConfig::AddInstance(SoundInstance& sound) {
    m_Instances.push_back(sound.self());
}

void SoundConfig::RemoveInstance(SoundInstance& sound) {
    auto it = std::find(m_Instances.begin(), m_Instances.end(), &sound);
    if (it != m_Instances.end())
        m_Instances.erase(it);
}

// A full group with a resolution makes room by ending one of this config's copies at once (its
// admission is released before the group is asked), so that the new copy plays in its place.
void SoundConfig::StopOneForRoom(const SoundLimit& group, engine::Vec3 listenerPosition) {
    SoundInstance* chosen = nullptr;
    float best = -1;
    // Walking backwards lets expired handles be erased without skipping an entry.
    for (std::size_t i = m_Instances.size(); i-- > 0;) {
        SoundInstance* sound = m_Instances[i].get();
        if (sound == nullptr) {
            m_Instances.erase(m_Instances.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        float score = -1;
        if (group.maxCountResolution() == SoundLimit::MaxCountResolution::StopOldest) {
            score = sound->age();
        } else if (group.maxCountResolution() == SoundLimit::MaxCountResolution::StopFarthest) {
            const engine::Vec3 d = sound->transform().position() - listenerPosition;
            // The squared distance is enough for ranking: copies 3 and 5 units away score 9 and
            // 25, and the second is ended.
            score = glm::dot(d, d);
        }
        if (score > best) {
            best = score;
            chosen = sound;
        }
    }
    // Ended only after the loop, so the list may change as a result. If this config has no copy to
    // end, the group's own TryAlloc still decides.
    if (chosen != nullptr)
        chosen->EndNow();
}

bool SoundConfig::TryAlloc(engine::Vec3 listenerPosition) {
    const engine::Time* time = CurrentTime();
    const std::int64_t frame = time ? time->frameCount() : 0;
    if (spatialBlend() <= 0 && m_AllocFrame == frame)
        return false;  // one new flat copy per frame
    SoundLimit* group = instanceLimitGroup();
    const int limit = instanceLimit();
    // The config's own limit counts only without a group, and 0 or less means no limit. With a
    // limit of 3, a fourth copy is refused while three admissions are held.
    if (limit > 0 && group == nullptr && m_AllocCount >= limit)
        return false;
    if (group != nullptr) {
        if (group->full() && group->maxCountResolution() != SoundLimit::MaxCountResolution::None)
            StopOneForRoom(*group, listenerPosition);
        if (!group->TryAlloc())
            return false;
        if (group->volumeScaleEnabled()) {
            // Each admission lowers the copies already listed by the same step: a volumeScale of
            // 0.8 takes off 0.2, so a copy at 1 goes to 0.8 and then 0.6.
            const float duck = std::clamp(1 - group->volumeScale(), 0.0f, 1.0f);
            for (std::size_t i = m_Instances.size(); i-- > 0;) {
                SoundInstance* sound = m_Instances[i].get();
                if (sound == nullptr) {
                    m_Instances.erase(m_Instances.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                sound->SetDampenVolume(sound->dampenVolume() - duck);
            }
        }
    }
    // Counted only after every check has passed, so a refused copy leaves nothing to release.
    ++m_AllocCount;
    m_AllocFrame = frame;
    return true;
}

void SoundConfig::Release() {
    // Held at 0 because Reset may clear the count while admitted copies are still to be released.
    m_AllocCount = std::max(0, m_AllocCount - 1);
    if (SoundLimit* group = instanceLimitGroup())
        group->Release();
}

void SoundConfig::Reset() {
    m_AllocCount = 0;
    // No frame is numbered -1, so a flat copy can be admitted again in the same frame. The group's
    // count is left as it is.
    m_AllocFrame = -1;
    m_Instances.clear();
}

}  // namespace framework
