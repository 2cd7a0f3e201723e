#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/DrawSource.h"
#include "platform/render/Material.h"

namespace engine {

// Something drawn at its object's placement with a material; drawn while it is enabled and
// its object active, by the cameras whose culling mask holds the object's layer. Each kind
// appends its draw items (DrawSource); a kind from another module overrides AppendDrawItems.
class Renderer : public Component, public DrawSource {
  public:
    // The material's name in the engine's material library.
    std::string materialName;
    // Renderers with a higher order are drawn later (over the others).
    int sortingOrder = 0;

    // The shared material: the one set last, else the named one from the library (a name that
    // is not there is logged once and white is used until it arrives).
    const MaterialPtr& sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own copy of its material, made on first use, so that changing it
    // leaves other renderers alone.
    Material& material();

    // The tint it is drawn with (the material's colour unless a kind says otherwise).
    virtual Color color() const { return sharedMaterial()->color; }
    virtual void SetColor(Color color) { material().color = color; }

    // Enabled, on an active object whose layer is in the mask.
    bool VisibleTo(int cullingMask) const;

    void AppendDrawItems(const DrawContext&, std::vector<DrawItem>&) const override {}

  protected:
    // The look of this renderer's material with its colour: the material's picture (in memory,
    // else its file), a cut-out for pictures, blended when the colour is see-through.
    DrawMaterial MakeDrawMaterial(const DrawContext& context) const;

  private:
    mutable MaterialPtr material_;
    bool ownsMaterial_ = false;
    mutable bool warnedMissing_ = false;
};

}  // namespace engine
