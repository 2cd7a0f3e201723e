/*
 * Looks for the user's pictures folder in several places, from an explicit setting down to a
 * default below the home directory. Every variable is read through the lookup passed in, so a
 * caller can supply its own values, and a source that gives no absolute path hands over to the
 * next one. The result is only a path: nothing here checks that the folder exists or creates it.
 */
#include "platform/device/PicturesFolder.h"

#include <cstdlib>
#include <sstream>

#include "platform/Files.h"

namespace engine {

namespace {

std::optional<std::filesystem::path> Absolute(std::string value) {
    if (value.empty() || value.front() != '/')
        return std::nullopt;
    return std::filesystem::path(std::move(value));
}

// `XDG_PICTURES_DIR="$HOME/Pictures"` in the user's folder list.
std::optional<std::filesystem::path> FromUserDirs(const std::filesystem::path& file,
                                                  const std::string& home) {
    ReadResult read = files::ReadAll(file);
    if (!read)
        return std::nullopt;
    std::istringstream lines(read.data);
    std::string line;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    while (std::getline(lines, line)) {
        // The key must stand at the very start of the line, so a line beginning with '#' or a
        // blank is skipped.
        if (line.rfind(kKey, 0) != 0)
            continue;
        std::string value = line.substr(kKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty())
                return std::nullopt;
            // 5 is the length of "$HOME": with home "/home/u", "$HOME/Pictures" becomes
            // "/home/u/Pictures".
            value = home + value.substr(5);
        }
        // The first matching line decides, even when its value turns out not to be absolute.
        return Absolute(value);
    }
    return std::nullopt;
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value)
            return std::nullopt;
        return std::string(value);
    };
}

std::filesystem::path FindPicturesFolder(const EnvironmentLookup& environment) {
    if (auto direct = environment("XDG_PICTURES_DIR"))
        if (auto path = Absolute(*direct))
            return *path;
    const std::string home = environment("HOME").value_or("");
    std::optional<std::filesystem::path> config;
    if (auto xdg = environment("XDG_CONFIG_HOME"))
        config = Absolute(*xdg);
    // Also reached when XDG_CONFIG_HOME is set but relative, because Absolute then leaves `config`
    // empty.
    if (!config && !home.empty())
        config = std::filesystem::path(home) / ".config";
    if (config)
        if (auto listed = FromUserDirs(*config / "user-dirs.dirs", home))
            return *listed;
    if (home.empty() || home.front() != '/')
        return {};
    return std::filesystem::path(home) / "Pictures";
}

}  // namespace engine
