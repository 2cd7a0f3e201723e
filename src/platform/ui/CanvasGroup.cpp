/*
 * Folds the canvas groups from an object up through its ancestors into one alpha and two flags.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

bool GroupState::Combine(const CanvasGroup& group) {
    // Two nested groups at 0.5 give 0.25.
    alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
    interactable = interactable && group.interactable;
    blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
    return !group.ignoreParentGroups;
}

GroupState EffectiveGroupState(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool goOn = true;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->enabled())
                goOn = state.Combine(*group) && goOn;
        if (!goOn)
            break;
    }
    return state;
}

}  // namespace engine
