#pragma once

#include <string>
#include <vector>

#include "base/Minigames.h"
#include "platform/Component.h"
#include "platform/Reflection.h"
#include "seasons/SpecialGiftType.h"

namespace game {

// A seasonal gift object in a room (a sock or parcel of the Advent calendar, an Easter gift). It
// registers with the SpecialGiftManager when it starts, which tells it what to show. Its child
// groups are named objects below it (the nodes of its model).
class SpecialGift : public engine::Component {
    ENGINE_COMPONENT(SpecialGift)
  public:
    SpecialGiftType type = SpecialGiftType::undef;
    Minigames minigame = Minigames::MinigameUndef;  // the scene it stands in
    std::string id;                                 // links it to its content and the saved list
    int dropzone = -1;                              // the room's zone its content falls onto
    std::vector<std::string> childrenFull;
    std::vector<std::string> childrenEmpty;
    std::vector<std::string> childrenClosed;
    engine::TemplateRef clickEffect;
    engine::AssetPath clickSound;
    engine::AssetPath failedOpen;

    template <class V>
    void Fields(V& v) {
        v("giftType", type);  // "type" names the component
        v("minigame", minigame);
        v("id", id);
        v("dropzone", dropzone);
        v("childrenFull", childrenFull);
        v("childrenEmpty", childrenEmpty);
        v("childrenClosed", childrenClosed);
        v("clickEffect", clickEffect);
        v("clickSound", clickSound);
        v("failedOpen", failedOpen);
    }

    void SetState(SpecialGiftState state);
    SpecialGiftState GetState() const { return state_; }

  protected:
    void Start() override;

  private:
    void ShowGroup(const std::vector<std::string>& names, bool show);

    SpecialGiftState state_ = SpecialGiftState::undef;
};

}  // namespace game
