/*
 * Lays the calm setting and the parent's volumes over the mixer, the camera and the disco. Apply
 * is called repeatedly: volumes are sent on only when something changed, while camera and disco
 * values are set on each call, so that an object created later is covered too.
 */
#include "parents/CalmMode.h"

#include "camera/CameraControl.h"
#include "core/MinigameSwitcher.h"
#include "framework/audio/SoundMixer.h"
#include "minigames/disco/MinigameDisco.h"
#include "platform/Engine.h"

namespace game {

void CalmMode::Apply(bool calm, float soundVolume, float musicVolume) {
    const bool changed = !applied_ || calm != calm_;
    if (changed || soundVolume != sound_ || musicVolume != music_) {
        framework::SoundMixer::SetSoundVolume(soundVolume);
        // A parent's volume of 0.8 reaches the mixer as 0.4 in calm mode.
        framework::SoundMixer::SetMusicVolume(musicVolume * (calm ? kMusicGain : 1.0f));
        sound_ = soundVolume;
        music_ = musicVolume;
    }
    if (changed) {
        // Give the authored values back before taking the new setting.
        ApplyCamera(false);
        ApplyDisco(false);
    }
    applied_ = true;
    calm_ = calm;
    ApplyCamera(calm);
    ApplyDisco(calm);
}

void CalmMode::ApplyCamera(bool calm) {
    CameraControl* camera = CameraControl::instance();
    // The authored speed is read only when the camera is a new one. Reading it from a camera
    // already slowed would halve it again on each call.
    if (camera != camera_.get()) {
        camera_ = camera ? camera->handle<CameraControl>() : engine::Handle<CameraControl>();
        if (camera)
            cameraFadeSpeed_ = camera->fadeSpeed;
    }
    if (camera)
        camera->fadeSpeed = cameraFadeSpeed_ * (calm ? kCameraSlowdown : 1.0f);
}

void CalmMode::ApplyDisco(bool calm) {
    auto* disco = dynamic_cast<MinigameDisco*>(
        engine::Engine::Current().Service<MinigameSwitcher>().GetMinigame());
    if (disco != disco_.get()) {
        disco_ = disco ? disco->handle<MinigameDisco>() : engine::Handle<MinigameDisco>();
        if (disco) {
            discoBursts_[0] = disco->burstFactorPerfect;
            discoBursts_[1] = disco->burstFactorGood;
            discoBursts_[2] = disco->burstFactorBad;
        }
    }
    if (!disco)
        return;
    // Zero factors remove the flare; one restores the stored values.
    const float keep = calm ? 0.0f : 1.0f;
    disco->burstFactorPerfect = discoBursts_[0] * keep;
    disco->burstFactorGood = discoBursts_[1] * keep;
    disco->burstFactorBad = discoBursts_[2] * keep;
}

}  // namespace game
