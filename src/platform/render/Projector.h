#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/render/Layers.h"

namespace engine {

// Casts its material onto the surfaces in front of it (a blob shadow under a character),
// along its object's forward axis. Objects on the ignored layers receive nothing.
class Projector final : public Component {
    ENGINE_COMPONENT(Projector)
  public:
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    float fieldOfView = 60;
    float aspectRatio = 1;
    bool orthographic = false;
    float orthographicSize = 10;
    int ignoreLayers = kNothingMask;
    std::string materialName;

    template <class V>
    void Fields(V& v) {
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("fieldOfView", fieldOfView);
        v("aspectRatio", aspectRatio);
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("ignoreLayers", ignoreLayers);
        v("material", materialName);
    }

    bool Projects(int layer) const { return !MaskContains(ignoreLayers, layer); }
};

}  // namespace engine
