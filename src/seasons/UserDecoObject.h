#pragma once

#include <string>
#include <string_view>

#include "base/DecoRoom.h"
#include "platform/Component.h"

namespace game {

// An object of a room that the player can decorate: it registers with the UserDecoManager when
// it starts and gets back the decoration stored for its id.
class UserDecoObject : public engine::Component {
  public:
    std::string id;  // unique across all rooms
    DecoRoom room = DecoRoom::undef;

    // Applies the decoration item if it belongs to this object; whether it did.
    virtual bool OnSetItem(std::string_view itemId) = 0;

  protected:
    template <class V>
    void BaseFields(V& v) {
        v("id", id);
        v("room", room);
    }
    void Start() override;
};

}  // namespace game
