#pragma once

#include <cstdint>
#include <string>

namespace game::CrossPromo {

// One entry of the banner list.
struct BannerInfo {
    std::string name;         // the picture's file name; unique in the list
    std::string originalURL;  // where the picture is downloaded from
    bool local = false;       // not used
    std::int64_t version = 0;
    std::string link;  // opened when the banner is tapped
    int index = -1;    // the line of the list text; -1 while a new list has not confirmed it
    bool isNew = false;

    // Orders by ascending index: negative, zero or positive.
    static int Compare(const BannerInfo& a, const BannerInfo& b) {
        return a.index < b.index ? -1 : (a.index > b.index ? 1 : 0);
    }
};

}  // namespace game::CrossPromo
