#include "dog/DogSkinner.h"

#include <algorithm>

#include "dog/DogSkinManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

// Runs the path through a throwaway material so that both sides of the comparison in SetSkin
// derive their names by the same rule.
std::string TextureName(const engine::AssetPath& path) {
    engine::Material probe;
    probe.mainTexturePath = path;
    return probe.mainTextureName();
}

}  // namespace

void DogSkinner::Start() {
    if (DogSkinManager* manager = DogSkinManager::instance())
        SetSkin(manager->GetLastSavedSkin());
}

void DogSkinner::SetSkin(const DogSkin& skin) {
    const std::string wanted = TextureName(skin.texture);
    bool applied = false;
    for (const engine::Material& material : materials) {
        if (wanted.empty() || material.mainTextureName() != wanted)
            continue;
        applied_ = std::make_shared<engine::Material>(material);
        for (engine::Renderer* r : object().GetComponentsInChildren<engine::Renderer>(true))
            if (r->materialName == skinMaterial)
                r->SetSharedMaterial(applied_);
        // The ears follow the picture: with the old picture kept, its alpha still matches the
        // ears drawn so far.
        ShowOwnEars(skin);
        applied = true;
        break;
    }
    engine::Trace::Event("skin", {{"id", skin.identifier}, {"applied", applied}});
    if (DogSkinManager* manager = DogSkinManager::instance())
        manager->SaveSkin(skin);
}

void DogSkinner::ShowOwnEars(const DogSkin& skin) {
    const bool known = std::find(earMeshes.begin(), earMeshes.end(), skin.ears) != earMeshes.end();
    // Without a known shape every ear stays drawn: the picture's alpha still hides the others,
    // which is better than a puppy without ears.
    if (!known && !skin.ears.empty())
        engine::Log::Warning("Breed " + skin.identifier + " wears unknown ears " + skin.ears +
                             "; drawing all ear shapes.");
    for (engine::Renderer* r : object().GetComponentsInChildren<engine::Renderer>(true)) {
        const std::string& node = r->object().name();
        if (std::find(earMeshes.begin(), earMeshes.end(), node) != earMeshes.end())
            r->SetEnabled(!known || node == skin.ears);
    }
}

}  // namespace game
