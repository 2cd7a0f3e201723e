/*
 * Hands out pooled sound instances for a cue and takes them back. Acquire reads the cue's configs,
 * asks each for admission, pops an instance for it and sets it up; Return puts the instance back
 * on the free list and, if it sits under another parent, queues it for Update to move. The lists
 * hold handles, so an instance destroyed elsewhere turns up empty and is skipped. The instance's
 * m_IsFree flag must change together with the free list, since it keeps an instance from being
 * listed twice.
 */
#include "framework/audio/AudioManagerInternal.h"

#include <algorithm>

#include "framework/audio/AbstractSound.h"
#include "framework/audio/SoundConfig.h"
#include "framework/audio/SoundInstance.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace framework {

void AudioManagerInternal::Awake() {
    m_ConfigCache.reserve(8);
    // One request creates at most 10 objects, so asking for 16 here starts the pool with 10;
    // Acquire grows it later as needed.
    EnsureFree(k_InitialPoolSize);
}

void AudioManagerInternal::Start() {
    RefreshListener();
}

void AudioManagerInternal::RefreshListener() {
    // The world is searched only while the handle is empty. With no listener, the last known
    // position stays in use, which is the origin at first.
    if (!m_AudioListener)
        if (auto* listener = world().FindObjectOfType<engine::AudioListener>())
            m_AudioListener = listener->handle<engine::AudioListener>();
    if (engine::AudioListener* listener = m_AudioListener.get())
        m_AudioListenerPosition = listener->transform().position();
}

void AudioManagerInternal::Update() {
    RefreshListener();
    for (const engine::Handle<SoundInstance>& h : m_Reparent)
        if (SoundInstance* sound = h.get(); sound && sound->object().parent() != &object())
            sound->object().SetParent(&object(), false);
    m_Reparent.clear();
}

void AudioManagerInternal::OnDestroy() {
    // From here on Return does nothing, so sounds that end during teardown cannot refill the lists
    // cleared below.
    m_Destroying = true;
    m_Free.clear();
    m_Reparent.clear();
    m_ConfigCache.clear();
}

void AudioManagerInternal::EnsureFree(int count) {
    if (static_cast<int>(m_Free.size()) >= count)
        return;  // an entry gone meanwhile is skipped by PopFree, which asks again
    std::erase_if(m_Free, [](const engine::Handle<SoundInstance>& h) { return !h; });
    const int missing = std::min(count - static_cast<int>(m_Free.size()), k_MaxCreatedPerRequest);
    for (int i = 0; i < missing; ++i) {
        engine::SceneObject& o = world().CreateObject("SoundInstance", &object());
        engine::AudioSource& source = o.AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        source.keepVoice = true;
        SoundInstance& sound = o.AddComponent<SoundInstance>();
        sound.m_AudioSource = &source;
        sound.m_Owner = handle<AudioManagerInternal>();
        o.SetActive(false);  // returns it: it lands on the free list
        // If deactivating did not lead to Return, the instance is listed here instead; the flag
        // prevents a second entry.
        if (!sound.m_IsFree) {
            m_Free.push_back(sound.self());
            sound.m_IsFree = true;
        }
        ++m_PoolSize;
    }
    // Created under this object already.
    m_Reparent.clear();
}

SoundInstance* AudioManagerInternal::PopFree() {
    // The first pass may meet only handles whose sound is gone. EnsureFree then creates an
    // instance, and the second pass takes it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        while (!m_Free.empty()) {
            SoundInstance* sound = m_Free.back().get();
            m_Free.pop_back();
            if (sound != nullptr && !sound->destroyed()) {
                sound->m_IsFree = false;
                return sound;
            }
        }
        EnsureFree(1);  // every free entry had gone
    }
    return nullptr;
}

SoundHandle AudioManagerInternal::Acquire(AbstractSound* cue, engine::Vec3 position,
                                          bool asOneShot) {
    SoundHandle handle;
    if (cue == nullptr)
        return handle;
    handle.m_Id = m_HandleId++;
    m_ConfigCache.clear();
    // The configs are read before Next advances the cue, so this request plays the current
    // selection and the advance affects the following one.
    cue->GetSoundConfigs(m_ConfigCache);
    cue->Next();
    RefreshListener();
    EnsureFree(std::min(static_cast<int>(m_ConfigCache.size()), SoundHandle::k_MaxInstances));
    for (SoundConfig* config : m_ConfigCache) {
        if (asOneShot && config->spatialBlend() > 0) {
            const engine::Vec3 d = position - m_AudioListenerPosition;
            const float reach = config->maxDistance();
            // Squared lengths avoid a square root. With a maxDistance of 10 the bound is 150, so a
            // one-shot is dropped beyond about 12.2 units. This comes before TryAlloc, so a
            // skipped config uses up no admission.
            if (glm::dot(d, d) > reach * reach * 1.5f)
                continue;
        }
        if (!config->TryAlloc(m_AudioListenerPosition))
            continue;
        SoundInstance* sound = handle.m_Count < SoundHandle::k_MaxInstances ? PopFree() : nullptr;
        if (sound == nullptr) {
            // A handle holds three sounds: a config beyond the third does not start, and its
            // admission goes back at once.
            config->Release();
            continue;
        }
        // An instance reused before the next Update may still be queued; left there, it would be
        // pulled back under this object while in use.
        if (!m_Reparent.empty())
            std::erase_if(m_Reparent, [&](const engine::Handle<SoundInstance>& h) {
                return !h || h.get() == sound;
            });
        sound->Setup(*config, position);
        handle.AddInstance(*sound);
    }
    return handle;
}

void AudioManagerInternal::Return(SoundInstance& sound) {
    if (m_Destroying || destroyed() || sound.destroyed() || sound.object().destroyed())
        return;
    if (!sound.m_IsFree) {
        m_Free.push_back(sound.self());
        sound.m_IsFree = true;
    }
    // Most come back where they were made; only those parented elsewhere wait for the update.
    if (sound.object().parent() != &object() &&
        std::find(m_Reparent.begin(), m_Reparent.end(), &sound) == m_Reparent.end())
        m_Reparent.push_back(sound.self());
}

}  // namespace framework
