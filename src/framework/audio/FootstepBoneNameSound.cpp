/*
 * Looks up the watched bone once, in Start, and hands it to the inherited LateUpdate through the
 * bone() override. Changing the name after Start does not repeat the search.
 */
#include "framework/audio/FootstepBoneNameSound.h"

#include "framework/audio/IBoneProvider.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace framework {

void FootstepBoneNameSound::Start() {
    for (engine::SceneObject* o = &object(); o != nullptr; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* provider = dynamic_cast<IBoneProvider*>(component.get());
            if (provider == nullptr || component->destroyed())
                continue;
            if (engine::Transform* found = provider->GetBone(m_BoneName))
                m_FoundBone = found->object().handle();
            else
                engine::Log::Warning("FootstepBoneNameSound on '" + object().name() +
                                     "': no bone '" + m_BoneName + "'");
            // The nearest live provider ends the search even when it lacks the bone; providers
            // further up are not asked.
            return;
        }
    }
    engine::Log::Warning("FootstepBoneNameSound on '" + object().name() +
                         "': no bone provider on the object or above it");
}

engine::Transform* FootstepBoneNameSound::bone() const {
    // Once the bone's object is gone the handle gives null, and LateUpdate skips the check.
    engine::SceneObject* o = m_FoundBone.get();
    return o ? &o->transform() : nullptr;
}

}  // namespace framework
