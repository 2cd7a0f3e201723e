#pragma once

#include <string>

#include "gui/FocusPriority.h"
#include "platform/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {

// One request for the input focus.
struct FocusObject {
    static constexpr int kNoZIndex = -999999;

    FocusPriority priority = FocusPriority::NoObject;
    engine::Handle<engine::SceneObject> gameObject;
    int zIndex = kNoZIndex;

    // "FocusObject: gameObject=<name> priority=<name> zIndex=<n>", for diagnostics.
    std::string ToString() const;
};

}  // namespace game
