/*
 * Passes object creation on to the running engine's world and template loader, and keeps a table
 * per engine of factories that build data assets by name. Destruction goes through the object's
 * own world instead of the current one. A delayed destruction hangs a countdown component on the
 * object, whose Update makes the final call.
 */
#include "framework/scenes/God.h"

#include "framework/EngineAccess.h"
#include "framework/EngineState.h"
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
    // One timer serves an object, and a further request can only shorten it: with 2 seconds left,
    // a request for 5 changes nothing and one for 1 sets it to 1.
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

namespace {

// The running engine's data asset types, by name.
struct AssetTypeRegistry final : engine::EngineService {
    std::map<std::string, God::AssetFactory, std::less<>> types;
};

}  // namespace

void God::RegisterAssetType(std::string_view name, AssetFactory factory) {
    if (AssetTypeRegistry* registry = CurrentState<AssetTypeRegistry>()) {
        // Registering a name again replaces its factory.
        registry->types[std::string(name)] = std::move(factory);
    }
}

std::shared_ptr<void> God::CreateAsset(std::string_view typeName) {
    const AssetTypeRegistry* registry = FindCurrentState<AssetTypeRegistry>();
    if (!registry) {
        return nullptr;
    }
    const auto it = registry->types.find(typeName);
    // Calling an empty std::function would throw, so a name registered with one is treated as
    // unknown.
    return (it == registry->types.end() || !it->second) ? nullptr : it->second();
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
