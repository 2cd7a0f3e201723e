// The shipped puppy model: every bone the dog looks for is a node, and its clips load with their
// settings without a complaint.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/model/ModelCache.h"
#include "support/TestSupport.h"

namespace {

TEST(PuppyModel, HoldsTheDogsBonesAndClips) {
    const auto assets = testing_support::AssetsDir();
    if (!engine::files::Exists(assets / "models/dog/puppy.glb"))
        GTEST_SKIP() << "no puppy model yet";
    engine::LogCapture log;
    engine::Log::AddSink(&log);
    engine::ModelCache cache(assets);
    const engine::ModelPtr puppy = cache.Load("models/dog/puppy.glb");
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
    for (const auto& component : puppyTemplate["components"]) {
        if (component["type"] != "Dog")
            continue;
        for (const auto& bone : component["boneInfos"])
            for (const auto& name : bone["boneNames"])
                EXPECT_GE(puppy->FindNode(name.get<std::string>()), 0) << name;
    }
}

}  // namespace
