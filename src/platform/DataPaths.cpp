/*
 * Turns paths written in game data into keys and files below the data folder. NormalizeAssetPath
 * works on the text alone, while ResolveDataPath builds on it and also follows links on disk.
 */
#include "platform/DataPaths.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "platform/Strings.h"

namespace engine {

std::string NormalizeAssetPath(std::string_view assetPath) {
    if (assetPath.empty())
        return {};
    const std::filesystem::path path(assetPath);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return {};
    // Folds different spellings into one key: "a/../b.png" becomes "b.png", while "../x" keeps its
    // ".." and is refused below.
    const std::filesystem::path normal = path.lexically_normal();
    for (const auto& part : normal)
        if (part == "..")
            return {};
    std::string key = normal.generic_string();
    // A trailing slash names a folder, not a file.
    if (key.empty() || key == "." || key.back() == '/')
        return {};
    return key;
}

Result<std::filesystem::path> ResolveDataPath(const std::filesystem::path& dataDir,
                                              std::string_view relative) {
    const std::string key = NormalizeAssetPath(relative);
    if (key.empty())
        return Error{Concat({"'", relative, "' is not a file below the data folder"})};
    std::filesystem::path full = dataDir / key;
    // A link inside the data folder may still point out of it.
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(full, ec);
    const std::filesystem::path root = std::filesystem::weakly_canonical(dataDir, ec);
    if (!ec && !real.empty() && !root.empty()) {
        // Compares whole path parts, so a root of /data does not match /data2/x as a plain text
        // prefix would.
        const auto [rootEnd, realIt] =
            std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        (void)realIt;
        // A root that ends in a slash has an empty last part, which may go unmatched.
        if (rootEnd != root.end() && !(rootEnd->empty() && std::next(rootEnd) == root.end()))
            return Error{Concat({"'", relative, "' leads out of the data folder"})};
    }
    return full;
}

}  // namespace engine
