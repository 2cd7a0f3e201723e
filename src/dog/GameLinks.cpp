/*
 * Free functions through which the dog's code reaches the game controller by way of optional
 * hooks. Each call looks up the engine and its links afresh, so a hook that is replaced takes
 * effect on the next call. With no engine or an unset hook, the query functions answer null, undef
 * or false and the action functions do nothing.
 */
#include "dog/GameLinks.h"

#include "platform/Engine.h"

namespace game {

// Goes through Current rather than TryCurrent, so unlike the functions below it has no fallback
// for a missing engine.
GameLinks& Links() {
    return engine::Engine::Current().Service<GameLinks>();
}

IMinigame* ActiveMinigame() {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e)
        return nullptr;
    GameLinks& links = e->Service<GameLinks>();
    return links.activeMinigame ? links.activeMinigame() : nullptr;
}

Dog* ActiveDog() {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e)
        return nullptr;
    GameLinks& links = e->Service<GameLinks>();
    return links.dog ? links.dog() : nullptr;
}

Season CurrentSeason() {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e)
        return Season::undef;
    GameLinks& links = e->Service<GameLinks>();
    return links.season ? links.season() : Season::undef;
}

bool IsMinigameAvailable(Minigames id) {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e)
        return false;
    GameLinks& links = e->Service<GameLinks>();
    return links.isMinigameAvailable ? links.isMinigameAvailable(id) : false;
}

void InstantiateParticleEffect(std::string_view name) {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e)
        return;
    GameLinks& links = e->Service<GameLinks>();
    if (links.instantiateParticleEffect)
        links.instantiateParticleEffect(name);
}

void ReleaseFocusHeldBy(const engine::SceneObject& object) {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e)
        return;
    GameLinks& links = e->Service<GameLinks>();
    if (links.releaseFocusHeldBy)
        links.releaseFocusHeldBy(object);
}

}  // namespace game
