/*
 * Checks that JSON templates and scenes become the right objects, and that mistakes in them are
 * reported precisely without losing the rest. Each test writes its files into a temporary data
 * folder, loads them through the engine and then inspects both the objects and the captured log.
 * The log is half of the result: valid data must leave it empty, and bad data must produce a line
 * with the file, the place and the reason. Components named in the files must be registered before
 * anything is loaded.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Recorder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {
// Members are destroyed in reverse order, so the engine goes before the data folder it reads from.
// The log capture exists before SetUp runs and so also sees messages from engine creation.
struct LoaderFixture : ::testing::Test {
    TempDir data;
    std::unique_ptr<TestEngine> t;
    ScopedLogCapture log;

    void SetUp() override {
        EngineConfig c;
        c.dataDir = data.path();
        t = std::make_unique<TestEngine>(c);
        // Makes the type known to the loader, so that "type": "Recorder" in a file can be
        // resolved.
        t->engine().components().Register<Recorder>();
    }
    // Takes a path relative to the data folder and creates its parent folders first, because
    // opening a stream does not. The temporary stream closes before the function returns, so a
    // load right after it sees the full text.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((data.path() / rel).parent_path());
        std::ofstream(data.path() / rel) << text;
    }
};
}  // namespace

TEST_F(LoaderFixture, TemplateInstancesResolveTheirOwnReferences) {
    // The target path starts at the template's own root name, not at the component's object. It
    // also names a child that appears later in the file than the reference to it.
    Write("templates/dog.json", R"({
        "name": "dog", "layer": 8,
        "components": [{"type": "Recorder", "label": "brain", "counter": 3, "target": "dog/head/nose"}],
        "children": [{"name": "head", "transform": {"position": [0, 1, 0]},
                      "children": [{"name": "nose", "tag": "Nose"}]}]
    })");
    SceneObject* a =
        t->engine().loader().Instantiate("templates/dog.json", Vec3(5, 0, 0), Quat(1, 0, 0, 0));
    SceneObject* b = t->engine().loader().Instantiate("templates/dog.json");
    ASSERT_TRUE(a && b);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    auto* ra = a->GetComponent<Recorder>();
    auto* rb = b->GetComponent<Recorder>();
    EXPECT_EQ(ra->counter, 3);
    EXPECT_EQ(a->layer(), 8);
    // Each copy points at its own nose.
    EXPECT_EQ(ra->target.get(), a->FindChild("head/nose"));
    EXPECT_EQ(rb->target.get(), b->FindChild("head/nose"));
    // If all lookups gave null, the two checks above would pass; this one would not.
    EXPECT_NE(ra->target.get(), rb->target.get());
    // The head sits at x = 0 in the root, so its world x is the 5 passed to Instantiate.
    EXPECT_NEAR(a->FindChild("head")->transform().position().x, 5.0f, 1e-5f);
}

TEST_F(LoaderFixture, NestedTemplatesTakeOverrides) {
    Write("templates/ball.json",
          R"({"name": "ball", "components": [{"type": "Recorder", "counter": 1}]})");
    // The entry replaces the name and position of the ball template. It does not mention the
    // components, so the counter of 1 must come through from the template.
    Write("templates/room.json", R"({"name": "room", "children": [
        {"template": "templates/ball.json", "name": "red", "transform": {"position": [1, 0, 0]}}]})");
    SceneObject* room = t->engine().loader().Instantiate("templates/room.json");
    ASSERT_TRUE(room);
    SceneObject* red = room->FindChild("red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->GetComponent<Recorder>()->counter, 1);
    EXPECT_EQ(red->transform().localPosition(), Vec3(1, 0, 0));
}

TEST_F(LoaderFixture, SelfContainingTemplateIsStoppedWithAnError) {
    Write("templates/loop.json",
          R"({"name": "loop", "children": [{"template": "templates/loop.json"}]})");
    // Each level would load the file again without end. The loader stops at a depth limit, logs an
    // error and still returns the outer object.
    SceneObject* o = t->engine().loader().Instantiate("templates/loop.json");
    EXPECT_TRUE(o);
    EXPECT_TRUE(log.Contains("nested too deeply", LogLevel::Error));
}

// One faulty file and the error it must cause. The name becomes part of the test name, so it must
// be unique and consist of letters, digits and underscores.
struct BadDataCase {
    const char* name;
    const char* json;
    const char* expectedFragment;  // file, JSON path and reason in one error line
};

// Joins the file and log setup with a parameter, so each case gets a fresh folder, engine and log.
class LoaderBadData : public LoaderFixture, public ::testing::WithParamInterface<BadDataCase> {};

TEST_P(LoaderBadData, ReportsFilePathAndReasonAndLoadsTheRest) {
    const BadDataCase& c = GetParam();
    Write("templates/bad.json", c.json);
    SceneObject* o = t->engine().loader().Instantiate("templates/bad.json");
    // Stops here if nothing was logged, which also guarantees that front() below has a line to
    // show.
    ASSERT_GE(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(c.expectedFragment, LogLevel::Error))
        << "got: " << log.Lines().front().text;
    EXPECT_TRUE(log.Contains("templates/bad.json"));
    // Text that does not parse has no good parts, so nothing is expected of the object in that
    // case. The other cases all name their root "ok" and put the mistake elsewhere.
    if (std::string(c.name) != "broken_json") {
        ASSERT_TRUE(o);
        EXPECT_EQ(o->name(), "ok") << "the good parts still load";
    }
}

// Each case holds a single mistake, and the fragment starts with its JSON path where one is
// expected; an index such as /components/0 counts from zero. The two number cases mark the limits
// of a whole field: 1.5 has a fraction, and 3e10 is whole but beyond a 32-bit integer. Layer 40
// lies outside 0..31. The last template cases try to leave the data folder, once with parent steps
// and once with an absolute path.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderBadData,
    ::testing::Values(
        BadDataCase{"unknown_type", R"({"name": "ok", "components": [{"type": "Nope"}]})",
                    "/components/0/type: unknown component type 'Nope'"},
        BadDataCase{"unknown_field",
                    R"({"name": "ok", "components": [{"type": "Recorder", "colour": 1}]})",
                    "/components/0/colour: unknown field 'colour'"},
        BadDataCase{"wrong_kind",
                    R"({"name": "ok", "components": [{"type": "Recorder", "counter": "three"}]})",
                    "/components/0/counter: expected an integer, got a string"},
        BadDataCase{"bad_vector", R"({"name": "ok", "transform": {"position": [1, 2]}})",
                    "/transform/position: expected an array of 3 numbers"},
        BadDataCase{
            "missing_template",
            R"({"name": "ok", "children": [{"template": "templates/none.json"}]})",
            "/children/0/template: cannot load template 'templates/none.json': cannot read file"},
        BadDataCase{"dangling_reference",
                    R"({"name": "ok", "components": [{"type": "Recorder", "target": "ok/tail"}]})",
                    "/components/0/target: no object 'ok/tail' in this file"},
        BadDataCase{"bad_layer", R"({"name": "ok", "layer": 40})",
                    "/layer: expected an integer 0..31"},
        BadDataCase{"half_in_whole_field",
                    R"({"name": "ok", "components": [{"type": "Recorder", "counter": 1.5}]})",
                    "/components/0/counter: expected an integer, got a number"},
        BadDataCase{"huge_in_whole_field",
                    R"({"name": "ok", "components": [{"type": "Recorder", "counter": 3e10}]})",
                    "/components/0/counter: expected an integer, got a number"},
        BadDataCase{"template_outside",
                    R"({"name": "ok", "children": [{"template": "../../../../etc/passwd"}]})",
                    "is not a file below the data folder"},
        BadDataCase{"template_device", R"({"name": "ok", "children": [{"template": "/dev/zero"}]})",
                    "'/dev/zero' is not a file below the data folder"},
        BadDataCase{"broken_json", R"({"name": "ok", )", "broken JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderFixture, SceneLoadingSingleAndAdditiveWithKeptObjects) {
    // The position in this list is the scene's index, so first is 0, second is 1 and overlay is 2.
    // A name stands for scenes/<name>.scene.json.
    Write("scenes/build.json", R"({"scenes": ["first", "second", "overlay"]})");
    Write("scenes/first.scene.json",
          R"({"objects": [{"name": "a"}, {"name": "keeper", "keepOnLoad": true}]})");
    Write("scenes/second.scene.json", R"({"objects": [{"name": "b"}]})");
    Write("scenes/overlay.scene.json", R"({"objects": [{"name": "c"}]})");
    auto& scenes = t->engine().scenes();
    ASSERT_TRUE(scenes.LoadBuildList());
    std::vector<std::string> loaded;
    scenes.AddLoadedListener(
        [&](const SceneInfo& s, LoadSceneMode) { loaded.emplace_back(s.name); });

    // Loads inside the call, unlike LoadScene below, so the active scene can be checked without
    // running a frame.
    ASSERT_TRUE(scenes.LoadSceneNow(0));
    EXPECT_EQ(scenes.activeSceneName(), "first");
    EXPECT_TRUE(log.Lines().empty()) << "a valid scene logs nothing: " << log.Lines().front().text;
    ASSERT_TRUE(scenes.LoadScene("second"));
    EXPECT_TRUE(t->world().Find("a")) << "a requested load waits for the end of the frame";
    t->Frames(1);
    // A single load removes the objects of the old scene except those marked keepOnLoad, so a goes
    // and keeper stays.
    EXPECT_FALSE(t->world().Find("a"));
    EXPECT_TRUE(t->world().Find("keeper"));
    EXPECT_TRUE(t->world().Find("b"));
    EXPECT_EQ(scenes.activeSceneIndex(), 1);

    ASSERT_TRUE(scenes.LoadScene(2, LoadSceneMode::Additive));
    t->Frames(1);
    EXPECT_TRUE(t->world().Find("b") && t->world().Find("c"));
    // An additive load adds objects but leaves the active scene at second.
    EXPECT_EQ(scenes.activeSceneIndex(), 1);
    // The listener hears of each load once, whether it was immediate, requested or additive.
    EXPECT_EQ(loaded, (std::vector<std::string>{"first", "second", "overlay"}));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    // A name that is not in the build list is refused at the call, not at the end of the frame.
    EXPECT_FALSE(scenes.LoadScene("missing"));
}

TEST_F(LoaderFixture, EveryFieldOfAValidSceneIsTakenAndNoneIsReportedUnknown) {
    // Uses the known fields at all levels together, so a field that is read but missing from the
    // loader's list of known names would show up as an error. The counter is written as 4.0 on
    // purpose.
    Write("scenes/one.scene.json", R"({"name": "one", "objects": [
        {"name": "a", "tag": "T", "layer": 3, "active": true, "keepOnLoad": false,
         "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
         "components": [{"type": "Recorder", "enabled": true, "label": "x", "counter": 4.0,
                         "target": "a/b"}],
         "children": [{"name": "b"}]}]})");
    // Loads the scene file by path, so this test needs no build list.
    auto roots = t->engine().loader().LoadScene("scenes/one.scene.json");
    ASSERT_TRUE(roots);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    auto* r = t->world().Find("a")->GetComponent<Recorder>();
    EXPECT_EQ(r->counter, 4) << "a whole number written with a point is still whole";
    EXPECT_EQ(r->target.get(), t->world().Find("a/b"));
}

TEST_F(LoaderFixture, AnUnknownFieldIsReportedByItsPathAtEveryLevelOfAScene) {
    // One misspelt field on each of four levels: the scene, an object, its transform and a
    // component. Valid fields stand next to them.
    Write("scenes/typos.scene.json", R"({"name": "typos", "object": [], "objects": [
        {"name": "a", "colour": 1, "transform": {"position": [1, 2, 3], "size": 2},
         "components": [{"type": "Recorder", "counter": 4, "countr": 5}]}]})");
    auto roots = t->engine().loader().LoadScene("scenes/typos.scene.json");
    ASSERT_TRUE(roots);
    for (const char* expected :
         {"/object: unknown field 'object'", "/objects/0/colour: unknown field 'colour'",
          "/objects/0/transform/size: unknown field 'size'",
          "/objects/0/components/0/countr: unknown field 'countr'"})
        EXPECT_TRUE(log.Contains(expected, LogLevel::Error)) << expected;
    // Exactly four means that no typo is reported twice and no valid field is taken for unknown.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    // The known fields around each typo still load.
    SceneObject* a = t->world().Find("a");
    // Stops before the pointer is used if the object did not load.
    ASSERT_TRUE(a);
    EXPECT_EQ(a->transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(a->GetComponent<Recorder>()->counter, 4);
}
