/*
 * Resolves the material a renderer draws with and turns it into draw settings. sharedMaterial
 * looks the name up on demand and keeps what it finds, material() replaces that with a private
 * copy, and MakeDrawMaterial combines the current one with the virtual color().
 */
#include "platform/render/Renderer.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/Layers.h"
#include "platform/render/MaterialLibrary.h"

namespace engine {

const MaterialPtr& Renderer::sharedMaterial() const {
    if (material_)
        return material_;
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        // No engine means no library, so a default material is stored to give the returned
        // reference something to refer to.
        material_ = std::make_shared<Material>();
        return material_;
    }
    auto& library = engine->Service<MaterialLibrary>();
    if (materialName.empty())
        return library.fallback();
    material_ = library.Find(materialName);
    if (material_)
        return material_;
    // Not kept: the material may join the library later (a material list that wakes after
    // this renderer).
    if (!warnedMissing_)
        Log::Warning(std::string(TypeName()) + " on \"" + object().name() +
                     "\": no material named \"" + materialName + "\"; drawn in white");
    warnedMissing_ = true;
    return library.fallback();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        // Copied once; later calls return the same copy until SetSharedMaterial drops the
        // ownership flag.
        material_ = std::make_shared<Material>(*sharedMaterial());
        ownsMaterial_ = true;
    }
    return *material_;
}

DrawMaterial Renderer::MakeDrawMaterial(const DrawContext& context) const {
    const MaterialPtr& m = sharedMaterial();
    DrawMaterial d;
    d.baseColor = color();
    d.baseTexture = m->mainTexture ? m->mainTexture : context.LoadTexture(m->mainTexturePath.path);
    d.uvScale = m->mainTextureScale;
    d.uvOffset = m->mainTextureOffset;
    // An alpha of 0.5 blends. An alpha of 1 gives a cut-out when there is a texture, and otherwise
    // leaves the default mode.
    if (d.baseColor.a < 0.999f) {
        d.alpha = SurfaceAlpha::Blend;
    } else if (d.baseTexture) {
        d.alpha = SurfaceAlpha::Mask;
        d.alphaCutoff = 0.01f;
    }
    return d;
}

bool Renderer::VisibleTo(int cullingMask) const {
    return isActiveAndEnabled() && MaskContains(cullingMask, object().layer());
}

}  // namespace engine
