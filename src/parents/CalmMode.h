#pragma once

#include "platform/Handle.h"

namespace game {

class CameraControl;
class MinigameDisco;

// What calm mode changes while the game runs: slower camera moves, the disco's hit symbols fade
// without flaring up, and the music plays softer. The authored values are kept and given back
// when calm mode ends.
class CalmMode {
  public:
    static constexpr float kCameraSlowdown = 0.5f;
    static constexpr float kMusicGain = 0.5f;

    // Once per frame with the current setting and the parent's volumes (0..1).
    void Apply(bool calm, float soundVolume, float musicVolume);

  private:
    void ApplyCamera(bool calm);
    void ApplyDisco(bool calm);

    bool applied_ = false;
    bool calm_ = false;
    float sound_ = -1;
    float music_ = -1;
    engine::Handle<CameraControl> camera_;
    float cameraFadeSpeed_ = 0;
    engine::Handle<MinigameDisco> disco_;
    float discoBursts_[3] = {0, 0, 0};
};

}  // namespace game
