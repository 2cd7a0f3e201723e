#pragma once

#include "platform/Component.h"

namespace engine {

// Limits drawing and pointer hits of everything below the object to the object's rectangle (the
// viewport of a scroll view). Masks nest by intersection. A disabled mask clips nothing.
class RectMask : public Component {
    ENGINE_COMPONENT(RectMask)
};

}  // namespace engine
