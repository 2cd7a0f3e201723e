/*
 * Checks how a JSON settings file changes the clips of a model already read. A fresh dog model and
 * a log capture are set up for each fixture test; ApplyClipSettings then edits the model in place,
 * and the test looks at the clips and the captured lines. Good settings must leave the log empty,
 * while bad ones must give a single error with file and JSON path and leave the clips unchanged.
 */
#include "platform/model/ModelClipSettings.h"

#include <gtest/gtest.h>

#include "SmallDog.h"
#include "platform/Log.h"
#include "platform/model/GltfReader.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Model;

class ClipSettingsTest : public ::testing::Test {
  protected:
    // The sink is added before the model is read, so messages from reading are captured too. A
    // fatal failure here skips the test body, but TearDown still runs.
    void SetUp() override {
        engine::Log::AddSink(&log);
        auto read = engine::ReadGltf(model_test::SmallDog().Glb(), "models/dog.glb");
        ASSERT_TRUE(read) << read.error().message;
        model = std::move(*read);
    }
    // The log was given the address of a member, so the sink must be removed before the fixture is
    // destroyed.
    void TearDown() override { engine::Log::RemoveSink(&log); }

    LogCapture log;
    Model model;
};

TEST_F(ClipSettingsTest, WrapModeAndEventsJoinTheListedClip) {
    // The events are listed at 0.5, 0.2 and 0.4 on purpose; in the clip they must stand as 0.2,
    // 0.4, 0.5.
    const char* json = R"({"clips": {"wag": {"wrapMode": "Loop", "events": [
        {"time": 0.5, "function": "OnPlaySound", "object": "audio/dog/crunch.wav", "float": 1.0},
        {"time": 0.2, "function": "OnActionStart"},
        {"time": 0.4, "function": "StartParticleEffect", "string": "particle_crumbs", "int": 3}]}}})";
    EXPECT_TRUE(engine::ApplyClipSettings(model, json, "models/dog.clips.json").ok());
    EXPECT_TRUE(log.Lines().empty());
    const engine::AnimationClip* wag = model.FindClip("wag");
    EXPECT_EQ(wag->wrapMode(), engine::WrapMode::Loop);
    ASSERT_EQ(wag->events().size(), 3u);
    EXPECT_EQ(wag->events()[0].functionName, "OnActionStart");  // sorted by time
    EXPECT_EQ(wag->events()[1].stringParameter, "particle_crumbs");
    EXPECT_EQ(wag->events()[1].intParameter, 3);
    EXPECT_EQ(wag->events()[2].objectReferenceParameter, "audio/dog/crunch.wav");
    EXPECT_FLOAT_EQ(wag->events()[2].floatParameter, 1.0f);
    EXPECT_EQ(wag->curves().size(), 3u) << "the keys stay";
    // "sit" is not mentioned in the settings, so it keeps its defaults.
    const engine::AnimationClip* sit = model.FindClip("sit");
    EXPECT_EQ(sit->wrapMode(), engine::WrapMode::Once);
    EXPECT_TRUE(sit->events().empty());
}

struct BadSettings {
    const char* json;
    const char* error;  // a fragment of the one error line
};

// WithParamInterface adds the parameter to a fixture that already derives from Test, so SetUp and
// TearDown are reused.
class BadClipSettings : public ClipSettingsTest,
                        public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadClipSettings, NamesTheFileAndPath) {
    EXPECT_FALSE(engine::ApplyClipSettings(model, GetParam().json, "models/dog.clips.json").ok());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_EQ(line.rfind("models/dog.clips.json: ", 0), 0u) << line;
    EXPECT_NE(line.find(GetParam().error), std::string::npos) << line;
    // A file with a problem is not used: the clips keep playing Once without events.
    ASSERT_TRUE(model.FindClip("wag"));
    EXPECT_EQ(model.FindClip("wag")->wrapMode(), engine::WrapMode::Once);
    // One case has a valid event at 0.1 before a bad one at 9; that no event remains shows that
    // nothing is applied in part.
    EXPECT_TRUE(model.FindClip("wag")->events().empty());
}

// The paths count array entries from 0. A time of 3 is refused because "wag" is 1 long.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadClipSettings,
    ::testing::Values(
        BadSettings{R"({"clips": {"bark": {}}})", "/clips/bark: the model has no clip 'bark'"},
        BadSettings{R"({"clips": {"wag": {"wrapMode": "Sometimes"}}})",
                    "/clips/wag/wrapMode: unknown value 'Sometimes'"},
        BadSettings{R"({"clips": {"wag": {"events": [{"time": "soon", "function": "F"}]}}})",
                    "/clips/wag/events/0/time: expected a number, got a string"},
        BadSettings{R"({"clips": {"wag": {"events": [{"time": 3, "function": "F"}]}}})",
                    "/clips/wag/events/0/time: must lie within the clip's 1"},
        BadSettings{R"({"clips": {"wag": {"events": [{"time": 0.1}]}}})",
                    "/clips/wag/events/0/function: must name a function"},
        BadSettings{R"({"clips": {"wag": {"speed": 2}}})", "/clips/wag/speed: unknown field"},
        BadSettings{R"({"clips": {"wag": {"events": [{"time": 0.1, "function": "F"},
                    {"time": 9, "function": "TooLate"}]}}})",
                    "/clips/wag/events/1/time: must lie within"},
        BadSettings{R"({})", "/clips: is missing"},
        BadSettings{R"({"clips": [1]})", "/clips: expected an object"},
        BadSettings{R"({"clips": )", "broken JSON"}));

TEST(ClipSettingsPath, SitsBesideTheModel) {
    EXPECT_EQ(engine::ClipSettingsPath("models/dog/puppy.glb"), "models/dog/puppy.clips.json");
    EXPECT_EQ(engine::ClipSettingsPath("models/rooms/kitchen.gltf"),
              "models/rooms/kitchen.clips.json");
}

}  // namespace
