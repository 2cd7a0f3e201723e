/*
 * Finds the highest joint that a part's vertices really use.
 */
#include "platform/model/ModelMesh.h"

namespace engine {

int ModelPrimitive::highestJoint() const {
    int highest = -1;
    if (!mesh->skinned())
        return highest;
    for (std::size_t v = 0; v < mesh->joints.size(); ++v)
        for (std::size_t i = 0; i < 4; ++i)
            if (mesh->weights[v][static_cast<int>(i)] > 0 && mesh->joints[v][i] > highest)
                highest = mesh->joints[v][i];
    return highest;
}

}  // namespace engine
