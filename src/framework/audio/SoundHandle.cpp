/*
 * Passes playback calls on to the sound instances that still carry this handle's id. AddInstance
 * fills the slots and stamps the id; after that the calls go through ForEachLive, which checks
 * each slot with Live, so an instance that was released or reused is passed over without its slot
 * being cleared. The queries fold over the same live instances and give false or 0 when none is
 * left.
 */
#include "framework/audio/SoundHandle.h"

#include <algorithm>

#include "framework/audio/SoundInstance.h"
#include "platform/SceneObject.h"

namespace framework {

SoundInstance* SoundHandle::Live(const engine::Handle<SoundInstance>& slot) const {
    SoundInstance* sound = slot.get();
    return m_Id != 0 && sound != nullptr && sound->id() == m_Id ? sound : nullptr;
}

bool SoundHandle::AddInstance(SoundInstance& sound) {
    engine::Handle<SoundInstance>* slots[] = {&m_E0, &m_E1, &m_E2};
    if (m_Count >= k_MaxInstances)
        return false;
    *slots[m_Count] = sound.self();
    ++m_Count;
    // Copies the id as it is now, so m_Id must be set before instances are added.
    sound.SetId(m_Id);
    return true;
}

bool SoundHandle::isPlaying() const {
    bool any = false;
    ForEachLive([&](SoundInstance& s) { any = any || s.isPlaying(); });
    return any;
}

bool SoundHandle::isLoop() const {
    bool any = false;
    ForEachLive([&](SoundInstance& s) { any = any || s.isLoop(); });
    return any;
}

void SoundHandle::Play(float delay) const {
    ForEachLive([&](SoundInstance& s) {
        // The delay goes in first, because Play starts no audio while one is pending.
        if (delay > 0.001f)
            s.SetDelay(delay);
        // An inactive object gets no frame updates, which run the delay down and change clips.
        if (!s.object().activeSelf())
            s.object().SetActive(true);
        s.Play();
    });
}

void SoundHandle::Stop(SoundStopMode mode) const {
    ForEachLive([&](SoundInstance& s) { s.Stop(mode); });
}

void SoundHandle::SetPosition(engine::Vec3 position) const {
    ForEachLive([&](SoundInstance& s) { s.transform().SetPosition(position); });
}

void SoundHandle::SetPositionAndRotation(engine::Vec3 position, engine::Quat rotation) const {
    ForEachLive([&](SoundInstance& s) {
        s.transform().SetPosition(position);
        s.transform().SetRotation(rotation);
    });
}

void SoundHandle::SetVolume(float volume) const {
    ForEachLive([&](SoundInstance& s) { s.SetScriptingVolume(volume); });
}

float SoundHandle::GetVolume() const {
    float loudest = 0;
    ForEachLive([&](SoundInstance& s) { loudest = std::max(loudest, s.scriptingVolume()); });
    return loudest;
}

void SoundHandle::SetParent(engine::SceneObject* parent, bool worldPositionStays) const {
    ForEachLive([&](SoundInstance& s) {
        s.object().SetParent(parent, worldPositionStays);
        // The local transform is reset, so no earlier offset or scale remains.
        if (!worldPositionStays) {
            s.transform().SetLocalPosition({0, 0, 0});
            s.transform().SetLocalRotation({1, 0, 0, 0});
            s.transform().SetLocalScale({1, 1, 1});
        }
    });
}

}  // namespace framework
