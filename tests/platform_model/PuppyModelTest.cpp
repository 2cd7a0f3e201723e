// The shipped models load without a complaint; every bone the dog looks for is a node of the
// puppy, whose clips come with their settings.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/model/ModelCache.h"
#include "support/TestSupport.h"

namespace {

TEST(PuppyModel, HoldsTheDogsBonesAndClips) {
    const auto assets = testing_support::AssetsDir();
    ASSERT_TRUE(engine::files::Exists(assets / "models/dog/puppy.glb")) << "the puppy is shipped";
    engine::LogCapture log;
    engine::Log::AddSink(&log);
    engine::ModelCache cache(assets);
    const engine::ModelPtr puppy = cache.Load("models/dog/puppy.glb");
    // Removed before the assertions: ASSERT_NE returns from the test when it fails, which would
    // leave the log holding a pointer to a capture that is gone.
    engine::Log::RemoveSink(&log);
    ASSERT_NE(puppy, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(puppy->clips.empty());
    EXPECT_FALSE(puppy->skins.empty());
    for (const engine::ModelSkin& skin : puppy->skins)
        EXPECT_LE(skin.joints.size(), engine::ModelSkin::kMaxJoints);

    const engine::ReadResult dog = engine::files::ReadAll(assets / "templates/dog/puppy01.json");
    ASSERT_TRUE(dog) << dog.error;
    const nlohmann::json puppyTemplate = nlohmann::json::parse(dog.data);
    // The parsed document is const, and nlohmann's operator[] on a const object requires the key
    // to be there, so the template must keep "components" and, in each component, "type".
    for (const auto& component : puppyTemplate["components"]) {
        if (component["type"] != "Dog")
            continue;
        // FindNode gives an index, and node 0 is a good one, so a bone counts as missing only
        // below zero.
        for (const auto& bone : component["boneInfos"])
            for (const auto& name : bone["boneNames"])
                EXPECT_GE(puppy->FindNode(name.get<std::string>()), 0) << name;
    }
}

TEST(ShippedModels, AllLoadWithoutAComplaint) {
    const auto assets = testing_support::AssetsDir();
    engine::ModelCache cache(assets);
    int models = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "models")) {
        const auto ext = entry.path().extension();
        if (ext != ".glb" && ext != ".gltf")
            continue;
        ++models;
        const std::string path = entry.path().lexically_relative(assets).generic_string();
        // A fresh capture per model, so that a complaint is reported under the path that caused
        // it.
        engine::LogCapture log;
        engine::Log::AddSink(&log);
        const engine::ModelPtr model = cache.Load(path);
        engine::Log::RemoveSink(&log);
        ASSERT_NE(model, nullptr) << path;
        // The message, with its Lines()[0], is built only when the check fails, that is when there
        // is a first line to show.
        EXPECT_TRUE(log.Lines().empty()) << path << ": " << log.Lines()[0].text;
        EXPECT_FALSE(model->roots.empty()) << path;
    }
    // With no model found the loop would check nothing and pass.
    EXPECT_GT(models, 0) << "the rooms and the puppy are shipped models";
}

}  // namespace
