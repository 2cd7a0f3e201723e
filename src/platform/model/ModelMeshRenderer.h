#pragma once

#include "platform/model/ModelCache.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws one part of a model's mesh at its object's placement. Made by ModelInstance; its
// material is the model's own (as an engine material named like it, so that code that swaps
// materials by name finds it) until another is set.
class ModelMeshRenderer : public Renderer {
    ENGINE_COMPONENT(ModelMeshRenderer)
  public:
    template <class V>
    void Fields(V& v) {
        v("material", materialName);
        v("sortingOrder", sortingOrder);
    }

    // Part `primitive` of mesh `mesh`; an index the model lacks leaves the renderer empty.
    void SetMesh(ModelPtr model, int mesh, int primitive);

    const ModelPtr& model() const { return model_; }
    // Null when there is nothing to draw.
    const ModelPrimitive* primitive() const;
    // The model's material of the part; null for the plain default.
    const ModelMaterial* modelMaterial() const;

    // The part at the object's placement, its colour and picture from the renderer's material
    // (which may have been swapped), the rest of its look from the model's.
    void AppendDrawItems(const DrawContext& context, std::vector<DrawItem>& out) const override;

  private:
    ModelPtr model_;
    int mesh_ = -1;
    int primitive_ = -1;
};

}  // namespace engine
