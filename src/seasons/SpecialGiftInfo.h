#pragma once

#include <string>
#include <vector>

#include "platform/Reflection.h"

namespace game {

// One line of a gift's content: `count` room items of an inventory item or, with `deko`, of a
// seasonal decoration.
struct SpecialGiftContent {
    std::string itemID;
    engine::AssetPath sprite;
    bool deko = false;
    int count = 1;

    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("sprite", sprite);
        v("deko", deko);
        v("count", count);
    }
};

// The content of one gift id.
struct SpecialGiftInfo {
    std::string id;
    std::vector<SpecialGiftContent> content;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("content", content);
    }
};

}  // namespace game
