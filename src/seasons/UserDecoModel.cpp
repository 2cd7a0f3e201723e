/*
 * Swaps the model of a decoratable object for the variation that belongs to an item. The earlier
 * look is cleared away before the new one appears, and an item without a variation changes
 * nothing. The copy made from a template is held by handle, so the next change can destroy it.
 */
#include "seasons/UserDecoModel.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"

namespace game {

bool UserDecoModel::OnSetItem(std::string_view itemId) {
    const auto variation =
        std::find_if(variations.begin(), variations.end(),
                     [&](const UserDecoModelVariation& v) { return v.itemID == itemId; });
    if (variation == variations.end())
        return false;
    // Answering true without any work tells the manager that the item has found its object, and
    // avoids a second copy.
    if (!actID_.empty() && actID_ == itemId)
        return true;
    if (engine::SceneObject* old = actTemplate_.get())
        world().Destroy(*old);
    actTemplate_.reset();
    for (const UserDecoModelVariation& v : variations)
        if (engine::SceneObject* shown = v.decoObject.get())
            shown->SetActive(false);
    if (!replaces.empty())
        if (engine::SceneObject* original = world().Find(replaces))
            original->SetActive(false);
    // A template takes precedence when a variation names both a template and a scene object.
    if (!variation->decoTemplate.empty()) {
        if (engine::SceneObject* made = engine::Engine::Current().loader().Instantiate(
                variation->decoTemplate.path, transform().position(), transform().rotation()))
            actTemplate_ = made->handle();
    } else if (engine::SceneObject* shown = variation->decoObject.get()) {
        shown->SetActive(true);
    }
    actID_ = std::string(itemId);
    engine::Trace::Event("userdeco", {{"object", std::string_view(id)}, {"item", itemId}});
    return true;
}

}  // namespace game
