// Every audio source and sound config of the shipped data plays on a group of the game's mixer,
// so that the volumes the player sets reach every sound (a source without a group plays at full
// volume whatever the player chose).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

json Read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

// Calls `visit(path, object)` for every object below `node` that has a "type".
template <class Visit>
void WalkTyped(const json& node, const std::string& path, Visit& visit) {
    if (node.is_object()) {
        if (node.contains("type") && node["type"].is_string())
            visit(path, node);
        for (const auto& [key, value] : node.items())
            WalkTyped(value, path + "/" + key, visit);
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i)
            WalkTyped(node[i], path + "/" + std::to_string(i), visit);
    }
}

TEST(ShippedSounds, EveryAudioSourceAndSoundConfigPlaysOnAGroupOfTheMixer) {
    const fs::path root = testing_support::AssetsDir();
    const json mixer = Read(root / "data/sound/main.mixer.json");
    ASSERT_TRUE(mixer.contains("groups"));
    std::set<std::string> groups;
    for (const json& group : mixer["groups"])
        groups.insert(group.value("name", std::string()));

    int sources = 0;
    int configs = 0;
    std::vector<std::string> problems;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        const json data = Read(entry.path());
        const std::string file = fs::relative(entry.path(), root).generic_string();
        auto visit = [&](const std::string& path, const json& object) {
            const std::string type = object["type"].get<std::string>();
            const char* field = type == "AudioSource"   ? "outputAudioMixerGroup"
                                : type == "SoundConfig" ? "m_Output"
                                                        : nullptr;
            if (field == nullptr)
                return;
            ++(type == "AudioSource" ? sources : configs);
            // A config that inherits its output from a template needs none of its own.
            if (type == "SoundConfig" && object.contains("m_Template") && !object.contains(field))
                return;
            const std::string group = object.value(field, std::string());
            if (!groups.count(group))
                problems.push_back(file + " " + path + ": " + type + " on '" + group + "'");
        };
        WalkTyped(data, "", visit);
    }
    for (const std::string& p : problems)
        ADD_FAILURE() << p << ", which is no group of the mixer";
    // The walk must have come across the shipped sounds, so that a moved folder cannot pass.
    EXPECT_GE(sources, 15);
    EXPECT_GE(configs, 5);
}

}  // namespace
