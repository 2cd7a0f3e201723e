/*
 * Checks a cache that reads files below a folder, decodes them and hands out shared assets. The
 * fixture's decoder counts its calls, so tests can tell a hit from a second decode, and the
 * captured log shows how often a failure is reported. Lookups go by a cleaned-up path; inserted
 * assets go by the key they were given.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/AssetCache.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Assets that are the file's text; "bad" cannot be decoded.
struct CacheFixture : ::testing::Test {
    testing_support::TempDir data;
    int decoded = 0;
    // Declared after data and decoded, since the cache is built from the folder's path and its
    // decoder counts into decoded. An empty pointer from the decoder means the bytes could not be
    // decoded.
    AssetCache<std::shared_ptr<const std::string>> cache{
        data.path(), "text", [this](std::string_view bytes, std::string_view) {
            ++decoded;
            if (bytes == "bad") {
                Log::Error("cannot decode");
                return std::shared_ptr<const std::string>();
            }
            return std::make_shared<const std::string>(bytes);
        }};
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((data.path() / rel).parent_path());
        std::ofstream(data.path() / rel) << text;
    }
};

TEST_F(CacheFixture, ARepeatedLookupNeitherReadsNorDecodesAgain) {
    Write("a/b.txt", "hello");
    auto first = cache.Load("a/b.txt");
    ASSERT_TRUE(first);
    // With the file gone, any lookup that went back to the disk would fail.
    std::filesystem::remove(data.path() / "a/b.txt");
    EXPECT_EQ(cache.Load("a/b.txt"), first) << "a hit does not look at the disk";
    EXPECT_EQ(cache.Load("a/./b.txt"), first) << "spellings of one path share the asset";
    EXPECT_EQ(cache.Find("a/b.txt"), first);
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(CacheFixture, FailuresAreLoggedOnceAndRetriedOnlyAfterTheFileChanges) {
    struct Step {
        const char* write;  // nullptr: leave the file as it is
        bool loads;
        // A running total over the steps, so a number equal to the one before means the failure
        // was not logged again.
        std::size_t errorsSoFar;
    };
    const Step steps[] = {
        {nullptr, false, 1},  // missing
        {nullptr, false, 1},  // still missing: not reported again
        {"bad", false, 2},    // appears, cannot be decoded
        {nullptr, false, 2},  // unchanged: not decoded again
        {"good!", true, 2},   // changed: loads
    };
    ScopedLogCapture log;
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(step++);
        // The later text differs from "bad" in length too, so the change does not show in the
        // file's time alone.
        if (s.write)
            Write("x.txt", s.write);
        EXPECT_EQ(cache.Load("x.txt") != nullptr, s.loads);
        EXPECT_EQ(log.Count(LogLevel::Error), s.errorsSoFar);
    }
    // Only "bad" and "good!" reached the decoder; a missing file never does.
    EXPECT_EQ(decoded, 2);
}

TEST_F(CacheFixture, PathsOutOfTheFolderAreRefusedOnce) {
    ScopedLogCapture log;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(cache.Load("../x.txt"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("not a file below the data folder"));
}

TEST_F(CacheFixture, InsertedAssetsKeepTheirKeyAndGiveWayWhenDropped) {
    auto banner = std::make_shared<const std::string>("banner");
    EXPECT_EQ(cache.Insert("https://x/banner.png", banner), banner);
    // A second insert under a taken key keeps the first asset and returns it, so the caller must
    // use the result and not its own object.
    EXPECT_EQ(cache.Insert("https://x/banner.png", std::make_shared<const std::string>("b")),
              banner);
    cache.Drop("https://x/banner.png");
    EXPECT_FALSE(cache.Find("https://x/banner.png"));
}

}  // namespace

TEST_F(CacheFixture, AnAssetIsDroppedByItsPathOnlyWhenNothingElseHoldsIt) {
    Write("a/b.txt", "hello");
    auto held = cache.Load("a/./b.txt");
    ASSERT_TRUE(held);
    // The test's own pointer counts as a user, so the asset stays in the cache until held is
    // reset.
    EXPECT_FALSE(cache.DropIfUnused("a/./b.txt")) << "still shown somewhere";
    EXPECT_EQ(cache.Load("a/b.txt"), held);
    held.reset();
    // A path that was never loaded has nothing to drop, which also gives false.
    EXPECT_FALSE(cache.DropIfUnused("never/asked.txt"));
    EXPECT_TRUE(cache.DropIfUnused("a/./b.txt"));
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_FALSE(cache.Find("a/b.txt")) << "every spelling of the path went";
    EXPECT_TRUE(cache.Load("a/b.txt")) << "read again when asked for";
    // Once for the first load and once for the load after the drop; the hit in between decoded
    // nothing.
    EXPECT_EQ(decoded, 2);
}
