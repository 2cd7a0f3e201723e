/*
 * Turns a caller's path into one canonical key, or an empty string when it does not name a file
 * below a folder.
 */
#include "platform/image/AssetPaths.h"

#include <filesystem>

namespace engine {

std::string NormalizeAssetPath(std::string_view assetPath) {
    if (assetPath.empty())
        return {};
    const std::filesystem::path path(assetPath);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return {};
    const std::filesystem::path normal = path.lexically_normal();
    for (const auto& part : normal)
        if (part == "..")
            return {};
    std::string key = normal.generic_string();
    // "a/.." normalizes to "." and "a/b/.." to "a/", so both are refused as folders.
    if (key.empty() || key == "." || key.back() == '/')
        return {};
    return key;
}

}  // namespace engine
