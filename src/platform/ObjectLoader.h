#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Result.h"
#include "platform/SceneObject.h"

namespace engine {

class ComponentRegistry;
class DataAssets;
class World;

// Builds scene objects from the JSON of scene and template files (paths relative to the data
// folder). Bad data is reported as one error line naming the file, the JSON path and the reason;
// what can be loaded is loaded.
class ObjectLoader {
  public:
    ObjectLoader(World& world, const ComponentRegistry& registry, std::filesystem::path dataDir);
    ~ObjectLoader();
    ObjectLoader(const ObjectLoader&) = delete;
    ObjectLoader& operator=(const ObjectLoader&) = delete;

    // A new copy of a template; null when the file is missing or unreadable.
    SceneObject* Instantiate(std::string_view templatePath, SceneObject* parent = nullptr);
    SceneObject* Instantiate(std::string_view templatePath, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr);
    // Objects from JSON text; `label` names the source in error lines. Used by tests and tools.
    SceneObject* InstantiateText(std::string_view json, std::string_view label,
                                 SceneObject* parent = nullptr);

    // The root objects of a scene file, created in the world's current scene. Nullopt when the
    // file itself cannot be read or parsed.
    std::optional<std::vector<SceneObject*>> LoadScene(std::string_view scenePath);

    // A scene file read and parsed but not built yet. ReadScene touches neither the loader nor
    // the world, so it may run on another thread; the error says why the file cannot be read or
    // parsed.
    struct ParsedScene;
    static Result<std::shared_ptr<const ParsedScene>> ReadScene(
        const std::filesystem::path& dataDir, std::string_view scenePath);
    // Builds a scene read by ReadScene, as LoadScene does.
    std::vector<SceneObject*> BuildScene(const ParsedScene& scene);

    // Where the data asset references of components are resolved. Unset: the data assets of the
    // engine that owns this loader.
    void SetDataAssets(DataAssets* assets) { dataAssets_ = assets; }

    // A template file can be read and parsed.
    bool TemplateExists(std::string_view templatePath);
    const std::filesystem::path& dataDir() const { return dataDir_; }
    void ClearCache();

  private:
    struct Impl;
    DataAssets* CurrentDataAssets();

    std::unique_ptr<Impl> impl_;
    std::filesystem::path dataDir_;
    DataAssets* dataAssets_ = nullptr;
};

}  // namespace engine
