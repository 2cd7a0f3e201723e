#pragma once

#include <string>

#include "platform/image/Texture.h"

namespace game::CrossPromo {

// A banner as handed to the host: its cached picture (null when it cannot be read) and link.
struct BannerData {
    engine::TexturePtr sprite;
    std::string name;
    std::string link;
    bool isNew = false;
};

}  // namespace game::CrossPromo
