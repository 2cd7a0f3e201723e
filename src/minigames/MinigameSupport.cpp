/*
 * Wraps sounds, effects, textures and item drops in free functions that put up with null sources
 * and empty paths. The play functions share one helper that turns a path into a loaded clip or
 * null. Nothing is kept here between calls; services and instances are looked up each time.
 */
#include "minigames/MinigameSupport.h"

#include "base/ParticleEffects.h"
#include "dog/Dog.h"
#include "items/FlyingItemManager.h"
#include "items/InventoryEvents.h"
#include "items/Items.h"
#include "platform/Engine.h"
#include "platform/ObjectLoader.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"
#include "platform/image/TextureCache.h"
#include "platform/render/ParticleSystem.h"

namespace game::minigame_support {

namespace {

// An empty path means no sound and does not reach the cache.
engine::AudioClipPtr Clip(const engine::AssetPath& clip) {
    if (clip.empty())
        return nullptr;
    return engine::Engine::Current().Service<engine::AudioClipCache>().Load(clip.path);
}

}  // namespace

Dog* TheDog() {
    return engine::SingleInstance<Dog>::Find();
}

void PlayOnce(engine::AudioSource* source, const engine::AssetPath& clip) {
    if (!source)
        return;
    engine::AudioClipPtr loaded = Clip(clip);
    // Checked before the source is touched, so a clip that did not load leaves the current one and
    // its loop flag in place.
    if (!loaded)
        return;
    // Set explicitly because an earlier PlayLooped on the same source leaves the flag on.
    source->loop = false;
    source->SetClip(std::move(loaded));
    source->Play();
}

void PlayLooped(engine::AudioSource* source, const engine::AssetPath& clip) {
    if (!source)
        return;
    engine::AudioClipPtr loaded = Clip(clip);
    if (!loaded)
        return;
    source->loop = true;
    source->SetClip(std::move(loaded));
    source->Play();
}

void PlayOneShot(engine::AudioSource* source, const engine::AssetPath& clip) {
    if (!source)
        return;
    // Unlike the two functions above, this sets neither the source's clip nor its loop flag.
    if (engine::AudioClipPtr loaded = Clip(clip))
        source->PlayOneShot(std::move(loaded));
}

engine::SceneObject* CreateEffect(const engine::TemplateRef& effect, engine::Vec3 position,
                                  engine::Quat rotation) {
    if (effect.empty())
        return nullptr;
    return engine::Engine::Current().loader().Instantiate(effect.path, position, rotation);
}

engine::ParticleSystem* ParticlesOf(engine::SceneObject* effect) {
    // Accepts null so that the result of CreateEffect, which is null for an empty reference, can
    // be passed straight in.
    return effect ? effect->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
}

engine::SceneObject* CreateNamedEffect(std::string_view name) {
    return engine::Engine::Current().Service<ParticleEffects>().Instantiate(name);
}

engine::TexturePtr Picture(const engine::AssetPath& path) {
    if (path.empty())
        return nullptr;
    return engine::Engine::Current().Service<engine::TextureCache>().Load(path.path);
}

void DropFlyingItem(std::string_view id, const engine::AssetPath& sprite, engine::Vec3 from) {
    if (FlyingItemManager* thrower = FlyingItemManager::instance()) {
        // With no minigame active the item is thrown for MinigameStd, so the thrower is not handed
        // MinigameUndef.
        const Minigames room = ActiveMinigameId();
        thrower->DropItem(id, sprite, from,
                          room == Minigames::MinigameUndef ? Minigames::MinigameStd : room);
        return;
    }
    // Without a thrower, one piece is added directly, and the sprite and start point go unused.
    if (Items* items = Items::instance())
        items->AddToInventory(id, 1);
}

}  // namespace game::minigame_support
