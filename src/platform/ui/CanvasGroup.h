#pragma once

#include "platform/Component.h"

namespace engine {

class SceneObject;

// Fades and locks a whole subtree of canvas UI. Groups nest: the alphas along the way multiply
// and the flags combine with "and" (one group that is not interactable makes everything below it
// not interactable), up to and including the first group with `ignoreParentGroups`.
//
// `alpha` scales the drawn colour of every element below. `interactable` false leaves the
// elements visible and hit by pointers but their selectables refuse interaction. `blocksRaycasts`
// false makes the elements below invisible to pointers, so that what lies behind them is hit.
// A disabled group component has no effect.
class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }

    // Stores `value` clamped to 0..1 (an authored value outside that range counts as clamped).
    void SetAlpha(float value);
};

// What the groups on an object and its ancestors add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Folds in one group met further up the tree; returns false once the walk should stop.
    bool Combine(const CanvasGroup& group);
};

GroupState EffectiveGroupState(const SceneObject& object);

}  // namespace engine
