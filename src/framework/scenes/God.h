#pragma once

// Thin wrappers for creating and destroying scene objects and data assets.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace framework {

class God {
  public:
    // An empty object in the running engine's world, optionally named and parented.
    static engine::SceneObject& CreateObject(std::string_view name = "GameObject",
                                             engine::SceneObject* parent = nullptr);
    // An object with the given components (added in order).
    template <class... Components>
    static engine::SceneObject& CreateObjectWith(std::string_view name,
                                                 engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = CreateObject(name, parent);
        (object.AddComponent<Components>(), ...);
        return object;
    }

    // A copy of a template; null when it cannot be made (reported by the loader).
    static engine::SceneObject* Instantiate(std::string_view templatePath,
                                            engine::SceneObject* parent = nullptr);
    static engine::SceneObject* Instantiate(std::string_view templatePath, engine::Vec3 position,
                                            engine::Quat rotation,
                                            engine::SceneObject* parent = nullptr);

    // Destroyed at the end of the frame.
    static void Destroy(engine::SceneObject& object);
    // Destroyed once `delaySeconds` of scaled game time have passed (a hidden component on the
    // object counts them down).
    static void Destroy(engine::SceneObject& object, float delaySeconds);
    // Destroyed at once; not for use from the object's own hooks.
    static void DestroyImmediate(engine::SceneObject& object);

    // Data assets (plain objects held by shared pointers).
    template <class T, class... Args>
    static std::shared_ptr<T> CreateAsset(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
    // By the name a type was registered under; null for an unknown name.
    using AssetFactory = std::function<std::shared_ptr<void>()>;
    static void RegisterAssetType(std::string_view name, AssetFactory factory);
    template <class T>
    static void RegisterAssetType(std::string_view name) {
        RegisterAssetType(name,
                          [] { return std::static_pointer_cast<void>(std::make_shared<T>()); });
    }
    // The names are the running engine's (none without one).
    static std::shared_ptr<void> CreateAsset(std::string_view typeName);
};

// Counts down scaled time and then destroys its object (God::Destroy with a delay).
class DelayedDestroy : public engine::Component {
    ENGINE_COMPONENT(DelayedDestroy)
  public:
    float remaining = 0;

  protected:
    void Update() override;
};

}  // namespace framework
