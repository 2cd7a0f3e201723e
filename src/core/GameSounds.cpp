#include "core/GameSounds.h"

#include "framework/audio/AudioManagerInternal.h"
#include "framework/audio/SoundConfig.h"
#include "framework/audio/SoundHandle.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/SoundMixer.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace game {

GameSounds::GameSounds(engine::Engine& engine) : engine_(engine) {}

GameSounds::~GameSounds() = default;

void GameSounds::SetSourceObject(engine::SceneObject& object) {
    sourceObject_ = object.handle();
}

bool GameSounds::LoadMixer() {
    mixerLoaded_ = mixerLoaded_ || framework::SoundMixer::LoadMixer(kMixerFile) != nullptr;
    return mixerLoaded_;
}

engine::AudioSource* GameSounds::GetAudio() const {
    engine::SceneObject* object = sourceObject_.get();
    return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

framework::SoundConfig* GameSounds::ConfigFor(const std::string& clip) {
    if (auto found = configs_.find(clip); found != configs_.end())
        return found->second.get();
    engine::AudioClipPtr loaded = engine_.Service<engine::AudioClipCache>().Load(clip);
    if (!loaded)
        return nullptr;  // the cache said why; asked again next time
    auto config = std::make_unique<framework::SoundConfig>();
    config->SetClips(std::move(loaded), nullptr, nullptr);
    if (mixerLoaded_)
        config->SetOutput(std::string(kUiGroup));
    // Placed on the listener rather than flat: a flat config starts one copy a frame, and two
    // clicks in one frame are two clicks.
    config->SetSpatialBlend(1);
    return configs_.emplace(clip, std::move(config)).first->second.get();
}

void GameSounds::PlaySound(const engine::AssetPath& clip) {
    if (clip.empty())
        return;
    framework::SoundConfig* config = ConfigFor(clip.path);
    if (!config)
        return;
    const framework::AudioManagerInternal* pool = framework::SoundManager::instance();
    if (!pool)
        return;
    // An interface sound sits on the listener and moves with it: left where the listener was,
    // it grew quieter while the camera moved on.
    engine::AudioListener* listener = engine_.world().FindObjectOfType<engine::AudioListener>();
    const engine::Vec3 at = listener ? listener->transform().position() : pool->listenerPosition();
    const framework::SoundHandle sound = framework::SoundManager::Acquire(config, at);
    if (listener)
        sound.SetParent(&listener->object(), false);
    sound.Play();
}

}  // namespace game
