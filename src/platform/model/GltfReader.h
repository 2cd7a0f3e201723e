#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "platform/model/Model.h"

namespace engine {

// Where a model's outside files (buffers and pictures named by a relative address) may come
// from: the folder of the model file, and never anything outside the data folder. With an empty
// data folder no outside file is read at all.
struct ModelFileAccess {
    std::filesystem::path dataFolder;
    std::filesystem::path modelFolder;
};

// Reads a glTF 2.0 model, binary (".glb") or JSON (".gltf"), and converts it to the engine's
// coordinates. `label` names the file in messages (the asset path); clips are named after the
// file's animations and play Once with no events. Every index, count and range is checked
// against the data, so a damaged file gives an Error ("<label>: <reason>") and never a crash.
// Outside files are read within the engine's limit on file sizes.
Result<Model> ReadGltf(std::string_view bytes, std::string_view label,
                       const ModelFileAccess& access = {});

}  // namespace engine
