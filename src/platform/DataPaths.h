#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace engine {

// A relative path that stays below its folder ("a/b.png"), in the generic form; empty when the
// path is absolute, empty, or climbs out with "..".
std::string NormalizeAssetPath(std::string_view assetPath);

// The file that the game data names with `relative`: a path below `dataDir` that, with every
// link followed, still lies inside it. An Error says why not ("'../x' leaves the data folder").
Result<std::filesystem::path> ResolveDataPath(const std::filesystem::path& dataDir,
                                              std::string_view relative);

}  // namespace engine
