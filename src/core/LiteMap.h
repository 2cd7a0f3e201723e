#pragma once

#include "base/Minigames.h"
#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

// The root of the map's canvas: hidden when it first runs; the map shows it afterwards.
class LiteMap : public engine::Component {
    ENGINE_COMPONENT(LiteMap)
  protected:
    void Start() override;
};

// A room button on the map: hides the map and switches to its room when chosen. The button's
// click list in the data calls OnRoomChosen.
class MapRoomButton : public engine::Component {
    ENGINE_COMPONENT(MapRoomButton)
  public:
    Minigames miniGame = Minigames::MinigameStd;

    template <class V>
    void Fields(V& v) {
        v("miniGame", miniGame);
    }
    template <class M>
    static void Methods(M& m) {
        m("OnRoomChosen", &MapRoomButton::OnRoomChosen);
    }

    void OnRoomChosen();
};

}  // namespace game
