/*
 * Fans each operation out to the effect roots that still belong to this handle. ForEachLive passes
 * every slot through Live, which compares the root's current id with the handle's. Giving a root a
 * new id therefore cuts off all older handle copies at once, without having to find them.
 */
#include "framework/effects/EffectHandle.h"

#include "framework/effects/EffectRoot.h"
#include "platform/SceneObject.h"

namespace framework {

const EffectHandle EffectHandle::invalid{};

EffectRoot* EffectHandle::Live(const engine::Handle<EffectRoot>& slot) const {
    EffectRoot* effect = slot.get();
    // Id 0 is refused outright, so an empty handle cannot match a root whose own id is 0.
    return m_Id != 0 && effect != nullptr && effect->id() == m_Id ? effect : nullptr;
}

bool EffectHandle::AddInstance(EffectRoot& effect) {
    engine::Handle<EffectRoot>* slots[] = {&m_E0, &m_E1, &m_E2};
    if (m_Count >= k_MaxInstances)
        return false;
    *slots[m_Count] = effect.handle<EffectRoot>();
    ++m_Count;
    // m_Id must be set before roots are added: the root takes its value now, and Live compares
    // against it later.
    effect.SetId(m_Id);
    return true;
}

bool EffectHandle::isPlaying() const {
    // One live root is enough for true; with none live the answer is false.
    bool any = false;
    ForEachLive([&](EffectRoot& e) { any = any || e.isPlaying(); });
    return any;
}

bool EffectHandle::isLoop() const {
    bool any = false;
    ForEachLive([&](EffectRoot& e) { any = any || e.isLoop(); });
    return any;
}

void EffectHandle::Play() const {
    ForEachLive([](EffectRoot& e) {
        // The object is activated before the effect starts, as pooled copies arrive inactive.
        if (!e.object().activeSelf())
            e.object().SetActive(true);
        e.PlayEffect();
    });
}

void EffectHandle::Stop() const {
    ForEachLive([](EffectRoot& e) { e.StopEffect(); });
}

void EffectHandle::SetPosition(engine::Vec3 position) const {
    ForEachLive([&](EffectRoot& e) { e.transform().SetPosition(position); });
}

void EffectHandle::SetPositionAndRotation(engine::Vec3 position, engine::Quat rotation) const {
    ForEachLive([&](EffectRoot& e) {
        e.transform().SetPosition(position);
        e.transform().SetRotation(rotation);
    });
}

void EffectHandle::SetParent(engine::SceneObject* parent, bool worldPositionStays) const {
    ForEachLive([&](EffectRoot& e) { e.object().SetParent(parent, worldPositionStays); });
}

}  // namespace framework
