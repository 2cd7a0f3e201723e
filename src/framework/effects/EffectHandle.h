#pragma once

// What EffectManager::Acquire hands out: the handle's id and up to three effect roots. A root
// counts only while its id is the handle's, so a handle whose effect has been recycled does
// nothing. Copied freely; every operation is harmless on the empty handle.

#include "platform/Handle.h"
#include "platform/Math.h"

namespace engine {
class SceneObject;
}

namespace framework {

class EffectRoot;

struct EffectHandle {
    static constexpr int k_MaxInstances = 3;
    static const EffectHandle invalid;

    int m_Id = 0;  // 0: the empty handle
    int m_Count = 0;
    engine::Handle<EffectRoot> m_E0;
    engine::Handle<EffectRoot> m_E1;
    engine::Handle<EffectRoot> m_E2;
    engine::Handle<EffectRoot> m_E3;  // never filled

    // Adds a root and gives it the handle's id; false once the handle holds three.
    bool AddInstance(EffectRoot& effect);

    bool isPlaying() const;
    bool isLoop() const;
    void Play() const;
    void Stop() const;
    void SetPosition(engine::Vec3 position) const;
    void SetPositionAndRotation(engine::Vec3 position, engine::Quat rotation) const;
    // Plain re-parenting: the local placement is not reset.
    void SetParent(engine::SceneObject* parent, bool worldPositionStays) const;

    template <class F>
    void ForEachLive(F&& fn) const {
        for (const engine::Handle<EffectRoot>* slot : {&m_E0, &m_E1, &m_E2})
            if (EffectRoot* effect = Live(*slot))
                fn(*effect);
    }

  private:
    EffectRoot* Live(const engine::Handle<EffectRoot>& slot) const;
};

}  // namespace framework
