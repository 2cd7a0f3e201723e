/*
 * Adds joint matrices to the draw item of the base class. SetSkin stores the joint objects by
 * handle, and each draw reads their current world matrices, which JointPalette passes to
 * ComputeJointPalette with the skin's bind matrices.
 */
#include "platform/model/SkinnedMeshRenderer.h"

#include "platform/SceneObject.h"
#include "platform/model/JointPalette.h"

namespace engine {

void SkinnedMeshRenderer::SetSkin(int skin, std::vector<Handle<SceneObject>> joints) {
    skin_ = skin;
    joints_ = std::move(joints);
}

SceneObject* SkinnedMeshRenderer::joint(std::size_t index) const {
    return index < joints_.size() ? joints_[index].get() : nullptr;
}

const ModelSkin* SkinnedMeshRenderer::skin() const {
    const ModelPtr& m = model();
    return m && skin_ >= 0 && static_cast<std::size_t>(skin_) < m->skins.size()
               ? &m->skins[static_cast<std::size_t>(skin_)]
               : nullptr;
}

std::vector<Mat4> SkinnedMeshRenderer::JointPalette() const {
    const ModelSkin* s = skin();
    if (!s)
        return {};
    const Mat4& meshToWorld = transform().localToWorld();
    // Sized by the skin, not by joints_, so joints missing from a shorter list take the bind pose
    // below.
    std::vector<Mat4> jointToWorld(s->inverseBindMatrices.size());
    for (std::size_t j = 0; j < jointToWorld.size(); ++j) {
        const SceneObject* o = joint(j);
        // Without its object the joint stays where the bind pose put it.
        jointToWorld[j] = o ? o->transform().localToWorld()
                            : meshToWorld * glm::inverse(s->inverseBindMatrices[j]);
    }
    return ComputeJointPalette(jointToWorld, s->inverseBindMatrices, glm::inverse(meshToWorld));
}

void SkinnedMeshRenderer::AppendDrawItems(const DrawContext& context,
                                          std::vector<DrawItem>& out) const {
    const std::size_t first = out.size();
    ModelMeshRenderer::AppendDrawItems(context, out);
    // The base adds nothing when the part is missing; the last item would then belong to another
    // renderer, or the list would be empty.
    if (out.size() > first)
        out.back().skinPalette = JointPalette();
}

}  // namespace engine
