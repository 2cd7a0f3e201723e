#pragma once

#include "platform/Component.h"

namespace engine {

// Where the player's ears are: the position and rotation of its object. One is in use at a time
// (the first enabled); pause and the master volume are kept by the AudioSystem.
class AudioListener : public Component {
    ENGINE_COMPONENT(AudioListener)

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
