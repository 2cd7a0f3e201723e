/*
 * Checks data assets: JSON files that components refer to by path and that are loaded once and
 * shared. The fixture writes files into a temporary data folder, builds an object from JSON text
 * and then looks at the resolved references and the captured log. Good files must give one object
 * per file, with their own references resolved. Bad ones must leave the reference empty and log
 * errors that name the file, the field and the place that asked for it.
 */
#include <gtest/gtest.h>

#include "DataFolderEngine.h"
#include "platform/DataAssets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// A shared budget, the shape of the framework's limits: a few settings, a reference to another
// asset of its kind and run-time state that every user shares.
class TestLimit : public DataAsset {
    ENGINE_DATA_ASSET(TestLimit)
  public:
    int maxCount = 1;
    float volumeScale = 0.8f;
    // An asset may refer to its own kind, which is what makes loops of references possible.
    AssetRef<TestLimit> fallback;
    int allocated = 0;  // run time, not authored
    // Set by OnLoaded, so a test can see that the hook ran.
    bool loaded = false;

    template <class V>
    void Fields(V& v) {
        // These names are the JSON keys, and they come back in error messages as paths such as
        // /maxCount.
        v("maxCount", maxCount);
        v("volumeScale", volumeScale);
        v("fallback", fallback);
    }

  protected:
    void OnLoaded() override { loaded = true; }
};

// A registered kind without fields, used where a file is valid but holds the wrong kind for the
// reference.
class OtherAsset : public DataAsset {
    ENGINE_DATA_ASSET(OtherAsset)
};

class LimitUser : public Component {
    ENGINE_COMPONENT(LimitUser)
  public:
    AssetRef<TestLimit> limit;
    std::vector<AssetRef<TestLimit>> extra;
    template <class V>
    void Fields(V& v) {
        v("limit", limit);
        v("extra", extra);
    }
};

struct DataAssetFixture : ::testing::Test, DataFolderEngine {
    // The engine belongs to a base class and is built before this member, so lines logged while it
    // is constructed are not captured and tests may expect an empty log.
    ScopedLogCapture log;

    void SetUp() override {
        // The component and both asset kinds must be registered before a test loads JSON that
        // names them.
        t->engine().components().Register<LimitUser>();
        auto& assets = t->engine().Service<DataAssets>();
        assets.Register<TestLimit>();
        assets.Register<OtherAsset>();
    }
    // Wraps the given component objects, separated by commas, in a scene object. No scene.json
    // exists on disk; the name only appears in error messages.
    SceneObject* Load(const std::string& components) {
        return t->engine().loader().InstantiateText(
            R"({"name": "user", "components": [)" + components + "]}", "scene.json");
    }
};

}  // namespace

TEST_F(DataAssetFixture, ReferencesToOneFileShareOneAssetWithItsOwnReferencesResolved) {
    Write("data/base.json", R"({"type": "TestLimit", "maxCount": 5})");
    Write("data/music.json",
          R"({"type": "TestLimit", "volumeScale": 0.5, "fallback": "data/base.json"})");
    // "data/./music.json" is another spelling of the same file and must lead to the same asset.
    SceneObject* a = Load(R"({"type": "LimitUser", "limit": "data/music.json",
                              "extra": ["data/base.json", "data/./music.json"]})");
    SceneObject* b = Load(R"({"type": "LimitUser", "limit": "data/music.json"})");
    ASSERT_TRUE(a && b);
    // The message after << is only built when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    LimitUser& ua = *a->GetComponent<LimitUser>();
    LimitUser& ub = *b->GetComponent<LimitUser>();
    ASSERT_TRUE(ua.limit && ub.limit);
    EXPECT_EQ(ua.limit.get(), ub.limit.get());
    EXPECT_FLOAT_EQ(ua.limit->volumeScale, 0.5f);
    // music.json does not set maxCount, so it keeps the default of 1. The 5 in its fallback is not
    // taken over.
    EXPECT_EQ(ua.limit->maxCount, 1);
    EXPECT_TRUE(ua.limit->loaded);
    EXPECT_EQ(ua.limit->assetPath(), "data/music.json");
    ASSERT_EQ(ua.extra.size(), 2u);
    EXPECT_EQ(ua.extra[0].get(), ua.limit->fallback.get());
    EXPECT_EQ(ua.extra[1].get(), ua.limit.get());
    EXPECT_EQ(ua.limit->fallback->maxCount, 5);

    // Run-time state lives in the one shared object.
    ua.limit->allocated = 3;
    EXPECT_EQ(ub.limit->allocated, 3);
    // Five references, counting the fallback inside music.json, lead to just two assets.
    EXPECT_EQ(t->engine().Service<DataAssets>().size(), 2u);
}

// One damaged setup and the errors it must give. The object under test always refers to
// data/limit.json, and data/other.json only matters when limit.json refers to it.
struct BadAssetCase {
    const char* name;
    const char* limitFile;              // what data/limit.json holds; null: no such file
    const char* otherFile;              // what data/other.json holds
    std::vector<const char*> expected;  // fragments, each in one error line
};

class BadDataAsset : public DataAssetFixture, public ::testing::WithParamInterface<BadAssetCase> {};

TEST_P(BadDataAsset, IsNamedWithItsPathAndTheReferencingField) {
    const BadAssetCase& c = GetParam();
    if (c.limitFile)
        Write("data/limit.json", c.limitFile);
    if (c.otherFile)
        Write("data/other.json", c.otherFile);
    SceneObject* o = Load(R"({"type": "LimitUser", "limit": "data/limit.json"})");
    ASSERT_TRUE(o);  // what can be loaded is loaded
    // The component is there but its reference is empty: a bad asset costs the field, not the
    // object.
    EXPECT_FALSE(o->GetComponent<LimitUser>()->limit);
    // Each fragment must be found in an error line. Further lines are allowed, since one damaged
    // file can be reported both for itself and for the field that asked for it.
    for (const char* fragment : c.expected)
        EXPECT_TRUE(log.Contains(fragment, LogLevel::Error)) << c.name << ": " << fragment;
}

// The cases go from damage in the file itself, through a missing file and a wrong or unknown type,
// to damage behind a second reference. In the last two, limit.json is well formed and fails only
// because of what other.json holds; the loop is reported with the whole chain, back to the file it
// started from.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDataAsset,
    ::testing::Values(
        BadAssetCase{"damaged field",
                     R"({"type": "TestLimit", "maxCount": "many"})",
                     nullptr,
                     {"data/limit.json: /maxCount: expected an integer",
                      "scene.json: /components/0/limit: data asset 'data/limit.json' cannot be "
                      "used: data/limit.json: /maxCount"}},
        BadAssetCase{"broken JSON",
                     R"({"type": "TestLimit", )",
                     nullptr,
                     {"data/limit.json: /: broken JSON", "scene.json: /components/0/limit"}},
        BadAssetCase{"missing file",
                     nullptr,
                     nullptr,
                     {"scene.json: /components/0/limit: missing file 'data/limit.json'"}},
        BadAssetCase{
            "no type", R"({"maxCount": 2})", nullptr, {"data/limit.json: /type: is missing"}},
        BadAssetCase{"unknown type",
                     R"({"type": "Sandwich"})",
                     nullptr,
                     {"data/limit.json: /type: unknown data asset type 'Sandwich'"}},
        BadAssetCase{"another kind",
                     R"({"type": "OtherAsset"})",
                     nullptr,
                     {"scene.json: /components/0/limit: data asset 'data/limit.json' is a "
                      "OtherAsset, not a TestLimit"}},
        BadAssetCase{"damaged reference inside",
                     R"({"type": "TestLimit", "fallback": "data/other.json"})",
                     R"({"type": "TestLimit", "volumeScale": [1]})",
                     {"data/other.json: /volumeScale: expected a number",
                      "data/limit.json: /fallback: data asset 'data/other.json' cannot be used"}},
        BadAssetCase{"loop of references",
                     R"({"type": "TestLimit", "fallback": "data/other.json"})",
                     R"({"type": "TestLimit", "fallback": "data/limit.json"})",
                     {"data/other.json: /fallback: a loop of data asset references: "
                      "'data/limit.json' -> 'data/other.json' -> 'data/limit.json'"}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "damaged
        // field" becomes "damaged_field".
        std::string s = info.param.name;
        for (char& ch : s)
            if (ch == ' ')
                ch = '_';
        return s;
    });

TEST_F(DataAssetFixture, ADamagedAssetIsReadAgainOnceItsFileIsMended) {
    Write("data/limit.json", R"({"type": "TestLimit", "maxCount": -)");
    auto& assets = t->engine().Service<DataAssets>();
    EXPECT_FALSE(assets.Load<TestLimit>("data/limit.json"));
    // Counted after the first failure, so the next check sees only what the second request adds.
    const std::size_t lines = log.Lines().size();
    EXPECT_FALSE(assets.Load<TestLimit>("data/limit.json"));  // not read again unchanged
    EXPECT_EQ(log.Lines().size(), lines + 1);  // only the asking line, not the file's problems

    // The new text also has another length, so the file is seen to differ from the one that
    // failed.
    Write("data/limit.json", R"({"type": "TestLimit", "maxCount": 7, "volumeScale": 1})");
    auto mended = assets.Load<TestLimit>("data/limit.json");
    ASSERT_TRUE(mended);
    EXPECT_EQ(mended->maxCount, 7);
}
