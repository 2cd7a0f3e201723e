#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Season.h"
#include "platform/Clock.h"

namespace app {

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    int fps = 60;
    int width = 1280;
    int height = 720;
    std::filesystem::path saveDir;
    std::filesystem::path dataDir;
    std::optional<engine::DateTime> date;
    // The edition to run instead of the authored one (both parts optional).
    std::optional<game::Season> season;
    std::optional<int> seasonYear;
    std::string language;  // empty: from the environment
    std::filesystem::path script;
    std::filesystem::path trace;
    std::filesystem::path screenshotDir;
    std::uint64_t seed = 1;
    std::string scene;  // the scene to start in; empty: the first of the scene list
    bool help = false;
};

struct ParseOutcome {
    Options options;
    std::string error;  // names the option when the command line is bad
    bool ok() const { return error.empty(); }
};

ParseOutcome ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
// The usage line and what every option means (printed by --help).
std::string HelpText();
// $XDG_DATA_HOME/pupteria, else ~/.local/share/pupteria.
std::filesystem::path DefaultSaveDir();

}  // namespace app
