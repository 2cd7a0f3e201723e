#include "platform/model/ModelMesh.h"

namespace engine {

int ModelPrimitive::highestJoint() const {
    int highest = -1;
    for (std::size_t v = 0; v < joints.size(); ++v)
        for (int i = 0; i < 4; ++i)
            if (weights[v][i] > 0 && joints[v][static_cast<std::size_t>(i)] > highest)
                highest = joints[v][static_cast<std::size_t>(i)];
    return highest;
}

}  // namespace engine
