/*
 * Turns a built-in shape and a material into one draw item per call, placed by the object's
 * transform.
 */
#pragma once

#include "platform/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws one of the built-in shapes with its material.
class MeshRenderer final : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
  public:
    PrimitiveShape shape = PrimitiveShape::Cube;

    template <class V>
    void Fields(V& v) {
        v("shape", shape);
        v("material", materialName);
        v("sortingOrder", sortingOrder);
    }

    const Mesh& mesh() const { return PrimitiveMesh(shape); }

    void AppendDrawItems(const DrawContext& context, std::vector<DrawItem>& out) const override {
        // This reference is good only until `out` grows again, so the item is filled in before
        // anything else is appended.
        DrawItem& item = out.emplace_back();
        // Shares the one immutable mesh of the shape, so no vertices are copied.
        item.mesh = PrimitiveMeshPtr(shape);
        item.material = MakeDrawMaterial(context);
        item.localToWorld = transform().localToWorld();
        item.sortingOrder = sortingOrder;
    }
};

}  // namespace engine
