/*
 * Puts the picture that belongs to a decoration item on the material of a renderer, either its own
 * object's or that of a named scene object.
 */
#include "seasons/UserDecoTexture.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/image/TextureCache.h"
#include "platform/render/Renderer.h"

namespace game {

bool UserDecoTexture::OnSetItem(std::string_view itemId) {
    if (!actID_.empty() && actID_ == itemId)
        return false;
    for (const UserDecoTextureVariation& variation : variations) {
        if (variation.itemID != itemId)
            continue;
        engine::SceneObject* surface = target.empty() ? &object() : world().Find(target);
        engine::Renderer* renderer = surface ? surface->GetComponent<engine::Renderer>() : nullptr;
        // Leaving before actID_ is set means the item counts as not taken: the manager records
        // nothing, and a later call with the same item can still succeed.
        if (!renderer)
            return false;
        engine::Material& material = renderer->material();
        // Path and loaded texture are changed together so that both stand for the same picture.
        material.mainTexturePath = variation.texture;
        material.mainTexture =
            engine::Engine::Current().Service<engine::TextureCache>().Load(variation.texture.path);
        actID_ = std::string(itemId);
        engine::Trace::Event("userdeco", {{"object", std::string_view(id)}, {"item", itemId}});
        return true;
    }
    return false;
}

}  // namespace game
