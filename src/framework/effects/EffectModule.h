#pragma once

// A part of a visual effect (particles, a sound, a sprite fade, trails) on the effect's root
// object or below it. The root (EffectRoot) initialises every module once, when the effect object
// is created, and from then on calls each hook a module asked for, in a fixed order: modules
// nearer the root first, and at equal depth the smaller call-order value first.

#include <vector>

#include "platform/Component.h"

namespace framework {

class EffectRoot;

class EffectModule : public engine::Component {
  public:
    enum class CallOrder {
        None = 0,
        VeryLate = 100,
        Late = 200,
        Normal = 300,
        Early = 400,
        VeryEarly = 500
    };

    // What a module fills in at initialisation: the hooks it wants called (None: not called).
    struct InitializeArgs {
        CallOrder playOrder = CallOrder::None;
        CallOrder stopOrder = CallOrder::None;
        CallOrder updateOrder = CallOrder::None;
        CallOrder lateUpdateOrder = CallOrder::None;
        // The modules still to be initialised; a module may take others off it.
        std::vector<EffectModule*>* remainingModules = nullptr;
    };

    EffectRoot* effectRoot() const { return m_EffectRoot; }

    virtual void InitializeEffect(InitializeArgs& args) = 0;
    virtual void PlayEffect() {}
    virtual void StopEffect() {}
    virtual void UpdateEffect() {}
    virtual void LateStepEffect() {}
    virtual void ResetEffect() {}

  private:
    friend class EffectRoot;
    EffectRoot* m_EffectRoot = nullptr;
};

}  // namespace framework
