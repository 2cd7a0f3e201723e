#pragma once

#include "base/Minigames.h"
#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

// A drop-zone marker placed in a room's scene: a flat 10 x 10 unit plane whose placement and
// scale give the patch of floor. It registers with the drop-zone registry when it starts.
class DropZone : public engine::Component {
    ENGINE_COMPONENT(DropZone)
  public:
    int id = 0;  // index among the zones of its minigame, from 0 without gaps
    Minigames minigame = Minigames::MinigameStd;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("minigame", minigame);
    }

  protected:
    void Start() override;
};

}  // namespace game
