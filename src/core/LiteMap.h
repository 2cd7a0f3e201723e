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

// A room button on the map: hides the map and switches to its room when clicked.
class MapRoomButton : public engine::Component {
    ENGINE_COMPONENT(MapRoomButton)
  public:
    Minigames miniGame = Minigames::MinigameStd;

    template <class V>
    void Fields(V& v) {
        v("miniGame", miniGame);
    }

    // What a click does.
    void OnRoomChosen();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int listener_ = 0;
};

}  // namespace game
