#pragma once

#include <string_view>

#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/image/Texture.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

class Dog;

// Small things every minigame does: reach the dog, play a sound, create an effect, load a
// picture. All answer with null or do nothing when what they need is not there.
namespace minigame_support {

// The puppy of the current engine.
Dog* TheDog();
// Plays `clip` once on `source`: the main clip replaced, looping off.
void PlayOnce(engine::AudioSource* source, const engine::AssetPath& clip);
// Plays `clip` looped on `source`.
void PlayLooped(engine::AudioSource* source, const engine::AssetPath& clip);
// One shot over whatever plays.
void PlayOneShot(engine::AudioSource* source, const engine::AssetPath& clip);
engine::SceneObject* CreateEffect(const engine::TemplateRef& effect, engine::Vec3 position,
                                  engine::Quat rotation);
// The particle system of an effect object (on it or below it).
engine::ParticleSystem* ParticlesOf(engine::SceneObject* effect);
// The controller's named effect ("particle_hearts").
engine::SceneObject* CreateNamedEffect(std::string_view name);
engine::TexturePtr Picture(const engine::AssetPath& path);
// An item handed to the player from a point of the room (a gift, the welcome decoration): it is
// thrown onto the floor of the active minigame's room, where a tap collects it into the
// inventory (straight into the inventory when there is no room-item thrower).
void DropFlyingItem(std::string_view id, const engine::AssetPath& sprite, engine::Vec3 from);

}  // namespace minigame_support
}  // namespace game
