#include "platform/model/ModelCache.h"

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/model/GltfReader.h"
#include "platform/model/ModelClipSettings.h"

namespace engine {

namespace {

ModelPtr DecodeModel(const std::filesystem::path& dataDir, std::string_view bytes,
                     std::string_view key) {
    const std::filesystem::path file = dataDir / key;
    Result<Model> model = ReadGltf(bytes, key, {dataDir, file.parent_path()});
    if (!model) {
        Log::Error(model.error().message);
        return nullptr;
    }
    const std::string settings = ClipSettingsPath(key);
    if (auto path = ResolveDataPath(dataDir, settings); path && files::Exists(*path)) {
        // A broken settings file has been reported line by line; the clips play without it.
        if (ReadResult text = files::ReadAll(*path))
            (void)ApplyClipSettings(*model, text.data, settings);
        else
            Log::Error(settings + ": " + text.error);
    }
    return std::make_shared<const Model>(std::move(*model));
}

}  // namespace

ModelCache::ModelCache(Engine& engine) : ModelCache(engine.config().dataDir) {
    // Once a scene has replaced the open one, what only the cache holds goes (the scene manager
    // goes before the engine's services, so this never outlives the cache).
    engine.scenes().AddLoadedListener([this](const SceneInfo&, LoadSceneMode mode) {
        if (mode == LoadSceneMode::Single)
            DropUnused();
    });
}

ModelCache::ModelCache(std::filesystem::path dataDir)
    : AssetCache(dataDir, "model", [dataDir](std::string_view bytes, std::string_view key) {
          return DecodeModel(dataDir, bytes, key);
      }) {}

}  // namespace engine
