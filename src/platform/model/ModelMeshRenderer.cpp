/*
 * Finds a model's part by index and turns it into a draw item. SetMesh stores the indices and
 * builds an engine material from the model's; AppendDrawItems looks the part up again on each call
 * and joins the renderer's current material with the rest of the model's look. An index out of
 * range ends as a null pointer, not as an error.
 */
#include "platform/model/ModelMeshRenderer.h"

#include "platform/Transform.h"

namespace engine {

namespace {

template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

void ModelMeshRenderer::SetMesh(ModelPtr model, int mesh, int primitive) {
    model_ = std::move(model);
    mesh_ = mesh;
    primitive_ = primitive;
    // Has to follow the three assignments above, which modelMaterial reads.
    const ModelMaterial* source = modelMaterial();
    // A new material for each call, so changing it does not alter the shared model. Without a
    // model material it keeps its defaults.
    auto material = std::make_shared<Material>();
    if (source) {
        material->name = source->name;
        material->color = source->baseColor;
        material->mainTexture = source->baseColorTexture;
        materialName = source->name;
    }
    SetSharedMaterial(std::move(material));
}

void ModelMeshRenderer::AppendDrawItems(const DrawContext& context,
                                        std::vector<DrawItem>& out) const {
    const ModelPrimitive* part = primitive();
    if (!part)
        return;
    // Added only once the part is known to exist; SkinnedMeshRenderer tells by the list's growth
    // whether there was anything to draw.
    DrawItem& item = out.emplace_back();
    item.mesh = part->mesh;
    item.material = MakeDrawMaterial(context);
    if (const ModelMaterial* look = modelMaterial()) {
        item.material.emissive = look->emissive;
        item.material.emissiveTexture = look->emissiveTexture;
        item.material.alpha = look->alphaMode;
        item.material.alphaCutoff = look->alphaCutoff;
        item.material.doubleSided = look->doubleSided;
    }
    item.localToWorld = transform().localToWorld();
    item.sortingOrder = sortingOrder;
}

const ModelPrimitive* ModelMeshRenderer::primitive() const {
    if (!model_)
        return nullptr;
    const ModelMesh* mesh = At(model_->meshes, mesh_);
    return mesh ? At(mesh->primitives, primitive_) : nullptr;
}

const ModelMaterial* ModelMeshRenderer::modelMaterial() const {
    const ModelPrimitive* part = primitive();
    return part && model_ ? At(model_->materials, part->material) : nullptr;
}

}  // namespace engine
