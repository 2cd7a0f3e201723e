#pragma once

// Pooled visual effects: copies of effect templates (an EffectRoot on the template's root) come
// from the template-object pool and go back to it when they are done.
//
//   EffectManager::PlayOneShot("templates/fx/sparkle.json", position, rotation);
//   EffectHandle glow = EffectManager::Acquire("templates/fx/glow.json", position, rotation);
//   glow.Play();  ...  glow.Stop();
//
// The handle ids come from a hidden component, found among the loaded objects or created on a new
// object "Zzz_EffectManager".

#include <string_view>

#include "framework/effects/EffectHandle.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace framework {

class EffectRoot;

// The hidden component: the next handle id of its engine.
class EffectManagerInternal : public engine::Component {
    ENGINE_COMPONENT(EffectManagerInternal)
  public:
    int TakeHandleId() { return m_HandleId++; }

  private:
    int m_HandleId = 1;
};

class EffectManager {
  public:
    static constexpr std::string_view k_ObjectName = "Zzz_EffectManager";

    // An inactive copy placed at `position`, not started; the empty handle for an empty
    // template, an exhausted pool or a template without an EffectRoot.
    static EffectHandle Acquire(std::string_view templatePath, engine::Vec3 position,
                                engine::Quat rotation);
    // Acquires and plays; a looping effect is stopped at once, so it runs its stop phase only.
    static void PlayOneShot(std::string_view templatePath, engine::Vec3 position,
                            engine::Quat rotation);
    // A done effect goes back to the pool.
    static void Return(EffectRoot& effect);

    static EffectManagerInternal* instance(bool create = true);
};

}  // namespace framework
