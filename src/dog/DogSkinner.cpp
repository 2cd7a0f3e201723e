#include "dog/DogSkinner.h"

#include "dog/DogSkinManager.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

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
        applied = true;
        break;
    }
    engine::Trace::Event("skin", {{"id", skin.identifier}, {"applied", applied}});
    if (DogSkinManager* manager = DogSkinManager::instance())
        manager->SaveSkin(skin);
}

}  // namespace game
