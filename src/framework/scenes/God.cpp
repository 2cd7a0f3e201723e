/*
 * Creates and destroys scene objects through the current engine and makes data assets from
 * factories registered by name. Creation goes to the current world or loader, while destruction
 * goes to the world the object itself belongs to. A delayed destroy attaches a DelayedDestroy
 * component, whose Update counts down and then asks that world to destroy the object.
 */
#include "framework/scenes/God.h"

#include "framework/EngineAccess.h"
#include "platform/Engine.h"

namespace framework {

engine::SceneObject& God::CreateObject(std::string_view name, engine::SceneObject* parent) {
    return CurrentWorld().CreateObject(std::string(name), parent);
}

engine::SceneObject* God::Instantiate(std::string_view templatePath, engine::SceneObject* parent) {
    engine::ObjectLoader* loader = CurrentLoader();
    return loader ? loader->Instantiate(templatePath, parent) : nullptr;
}

engine::SceneObject* God::Instantiate(std::string_view templatePath, engine::Vec3 position,
                                      engine::Quat rotation, engine::SceneObject* parent) {
    engine::ObjectLoader* loader = CurrentLoader();
    return loader ? loader->Instantiate(templatePath, position, rotation, parent) : nullptr;
}

void God::Destroy(engine::SceneObject& object) {
    object.world().Destroy(object);
}

void God::Destroy(engine::SceneObject& object, float delaySeconds) {
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // One timer per object, and the shortest delay wins: with 5 seconds left, a request for 2
    // shortens the wait to 2, and a request for 8 changes nothing.
    DelayedDestroy* timer = object.GetComponent<DelayedDestroy>();
    if (timer == nullptr) {
        timer = &object.AddComponent<DelayedDestroy>();
        timer->remaining = delaySeconds;
    } else if (delaySeconds < timer->remaining) {
        timer->remaining = delaySeconds;
    }
}

void God::DestroyImmediate(engine::SceneObject& object) {
    object.world().DestroyImmediate(object);
}

std::map<std::string, God::AssetFactory, std::less<>>& God::AssetTypes() {
    static std::map<std::string, AssetFactory, std::less<>> types;
    return types;
}

void God::RegisterAssetType(std::string_view name, AssetFactory factory) {
    // Registering a name again replaces its earlier factory.
    AssetTypes()[std::string(name)] = std::move(factory);
}

std::shared_ptr<void> God::CreateAsset(std::string_view typeName) {
    const auto& types = AssetTypes();
    const auto it = types.find(typeName);
    // Calling an empty std::function would throw, so an empty factory is treated like an unknown
    // name.
    return (it == types.end() || !it->second) ? nullptr : it->second();
}

void DelayedDestroy::Update() {
    const engine::Time* time = CurrentTime();
    // Without a clock nothing is subtracted and the countdown stands still.
    remaining -= time ? time->deltaTime() : 0.0f;
    if (remaining <= 0) {
        world().Destroy(object());
    }
}

}  // namespace framework
