#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ui/Image.h"

namespace game::CrossPromo {

// The parts of a banner button (on the banner template): its frame and its picture.
class CrossPromoBanner : public engine::Component {
    ENGINE_COMPONENT(CrossPromoBanner)
  public:
    engine::ComponentRef<engine::Image> imgBg;
    engine::ComponentRef<engine::Image> imgBanner;
    std::string link;

    template <class V>
    void Fields(V& v) {
        v("imgBg", imgBg);
        v("imgBanner", imgBanner);
    }
};

}  // namespace game::CrossPromo
