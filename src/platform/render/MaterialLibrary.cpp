/*
 * Holds shared materials in a flat list searched by exact name. A MaterialList feeds it through
 * Add when it wakes, and Find hands out shared pointers to the entries. The fallback is kept
 * outside that list, so Find does not see it.
 */
#include "platform/render/MaterialLibrary.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace engine {

MaterialLibrary::MaterialLibrary() : fallback_(std::make_shared<Material>()) {
    fallback_->name = "fallback";
}

bool MaterialLibrary::Add(MaterialPtr material) {
    if (!material || material->name.empty()) {
        Log::Error("A material without a name cannot join the material library");
        return false;
    }
    // Replacing in place keeps names unique; whoever already holds the old pointer keeps the old
    // material until it looks the name up again.
    for (MaterialPtr& existing : materials_)
        if (existing->name == material->name) {
            existing = std::move(material);
            return true;
        }
    materials_.push_back(std::move(material));
    return true;
}

MaterialPtr MaterialLibrary::Find(std::string_view name) const {
    for (const MaterialPtr& m : materials_)
        if (m->name == name)
            return m;
    return nullptr;
}

void MaterialList::Awake() {
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return;
    auto& library = engine->Service<MaterialLibrary>();
    for (const Material& m : materials) {
        if (m.name.empty()) {
            Log::Error("Material list on \"" + object().name() +
                       "\": a material without a name is skipped");
            continue;
        }
        // The library gets its own copy, so later changes to this component's list do not reach
        // it.
        library.Add(std::make_shared<Material>(m));
    }
}

}  // namespace engine
