#pragma once

#include <string>
#include <vector>

#include "platform/Reflection.h"
#include "seasons/UserDecoObject.h"

namespace game {

struct UserDecoTextureVariation {
    std::string itemID;
    engine::AssetPath texture;

    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("texture", texture);
    }
};

// A decoratable surface that changes its picture: a wallpaper.
class UserDecoTexture : public UserDecoObject {
    ENGINE_COMPONENT(UserDecoTexture)
  public:
    // The object whose renderer gets the picture, found by name in the scene (a node of the room
    // model); its own object when empty.
    std::string target;
    std::vector<UserDecoTextureVariation> variations;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("target", target);
        v("variations", variations);
    }

    // The picture already shown is not taken again, so the stored choice stays as it is.
    bool OnSetItem(std::string_view itemId) override;
    const std::string& actID() const { return actID_; }

  private:
    std::string actID_;
};

}  // namespace game
