#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads an environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view)>;

EnvironmentLookup ProcessEnvironment();

// The user's pictures folder on the desktop: $XDG_PICTURES_DIR, else the entry in the user's
// folder list ($XDG_CONFIG_HOME or ~/.config, file "user-dirs.dirs"), else ~/Pictures. Relative
// answers are ignored; empty when no home is known either.
std::filesystem::path FindPicturesFolder(const EnvironmentLookup& environment);

}  // namespace engine
