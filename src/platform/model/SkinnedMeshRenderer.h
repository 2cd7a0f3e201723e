#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/model/ModelMeshRenderer.h"

namespace engine {

class SceneObject;

// Draws a part of a model's mesh that bends with a skeleton: the joints are ordinary scene
// objects, so whatever moves them (clips, cross-fades, code) moves the mesh. The joint matrices
// are worked out from the joints' placements whenever the mesh is drawn.
class SkinnedMeshRenderer final : public ModelMeshRenderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer)
  public:
    // The model's skin `skin` moved by these objects, one per joint of the skin.
    void SetSkin(int skin, std::vector<Handle<SceneObject>> joints);

    std::size_t jointCount() const { return joints_.size(); }
    SceneObject* joint(std::size_t index) const;
    // One matrix per joint for the joints' current placements (see JointPalette.h). A joint
    // whose object is gone holds its part of the mesh in the bind pose.
    std::vector<Mat4> JointPalette() const;

    // The part with the joint matrices of this moment.
    void AppendDrawItems(const DrawContext& context, std::vector<DrawItem>& out) const override;

  private:
    const ModelSkin* skin() const;

    int skin_ = -1;
    std::vector<Handle<SceneObject>> joints_;
};

}  // namespace engine
