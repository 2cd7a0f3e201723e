#include "core/GameSounds.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"

namespace game {

void GameSounds::SetSourceObject(engine::SceneObject& object) {
    sourceObject_ = object.handle();
}

engine::AudioSource* GameSounds::GetAudio() const {
    engine::SceneObject* object = sourceObject_.get();
    return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

void GameSounds::PlaySound(const engine::AssetPath& clip) {
    engine::AudioSource* audio = GetAudio();
    if (!audio || clip.empty())
        return;
    if (engine::AudioClipPtr loaded = engine_.Service<engine::AudioClipCache>().Load(clip.path))
        audio->PlayOneShot(std::move(loaded));
}

}  // namespace game
