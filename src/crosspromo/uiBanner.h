#pragma once

#include <filesystem>
#include <string>

#include "platform/Handle.h"

namespace engine {
class SceneObject;
}

namespace game::CrossPromo {

class CrossPromoBanner;

// One banner button of the panel.
struct uiBanner {
    std::string name;
    engine::Handle<engine::SceneObject> obj;
    engine::Handle<CrossPromoBanner> banner;
    std::filesystem::path path;  // the cached picture
    std::string link;
    int index = 0;        // its place in the list; the buttons are ordered by it
    bool loaded = false;  // its picture is shown
};

}  // namespace game::CrossPromo
