/*
 * Tests the cache that loads pictures from below a data folder and shares one texture per picture.
 * The fixture makes a fresh temporary folder with one 4 x 3 PNG for each of its tests. They cover
 * path checks, repeated failures, late decoding and inserted textures, reading the log where a
 * load is refused. A last test reaches the cache through an engine set up with its own data
 * folder.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/image/TextureCache.h"
#include "platform/image/TextureIo.h"
#include "support/TestSupport.h"

namespace {

class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Texture picture("p", 4, 3);
        ASSERT_TRUE(engine::files::CreateFolders(data.path() / "textures"));
        ASSERT_TRUE(engine::WritePngFile(picture, data.path() / "textures" / "MainBG.png"));
    }
    // Must be declared before cache, whose initializer uses its path.
    testing_support::TempDir data;
    engine::TextureCache cache{data.path()};
};

TEST_F(TextureCacheTest, TwoLoadsOfOnePictureShareOneTexture) {
    auto first = cache.Load("textures/MainBG.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "MainBG");
    EXPECT_EQ(first->width(), 4);
    // The path is normalised before the lookup, so this is the same entry and size() stays 1.
    EXPECT_EQ(cache.Load("textures/./MainBG.png"), first);
    EXPECT_EQ(cache.Find("textures/MainBG.png"), first);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextureCacheTest, RefusesPathsOutsideTheDataFolder) {
    // Empty, absolute, climbing out at once, down one and up two, and the data folder itself.
    for (const char* path : {"", "/etc/passwd", "../outside.png", "textures/../../x.png", "."}) {
        engine::ScopedLogCapture log;
        EXPECT_FALSE(cache.Load(path)) << path;
        EXPECT_TRUE(log.Contains("not a file below the data folder", engine::LogLevel::Error))
            << path;
    }
}

TEST_F(TextureCacheTest, AFailedLoadIsReportedOnceAndTriedAgainWhenTheFileChanges) {
    {
        engine::ScopedLogCapture log;
        EXPECT_FALSE(cache.Load("textures/Loading1.png"));
        // The same failure again: it returns null but adds no second error.
        EXPECT_FALSE(cache.Load("textures/Loading1.png"));
        EXPECT_TRUE(log.Contains("Loading1.png", engine::LogLevel::Error));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    // With the file now present, the earlier failure must not stand in the way.
    ASSERT_TRUE(engine::WritePngFile(engine::Texture("l", 1, 1),
                                     data.path() / "textures" / "Loading1.png"));
    EXPECT_TRUE(cache.Load("textures/Loading1.png"));
}

TEST_F(TextureCacheTest, APictureStaysItsFileUntilItsPixelsAreNeeded) {
    auto picture = cache.Load("textures/MainBG.png");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->encoded());
    EXPECT_EQ(picture->height(), 3);
    // 4 x 3 pixels of 4 bytes; asking for them is what decodes the file.
    EXPECT_EQ(picture->pixels().size(), 4u * 3u * 4u);
    EXPECT_FALSE(picture->encoded());
}

TEST_F(TextureCacheTest, ADamagedPictureIsRefusedWhenItIsRead) {
    const auto file = data.path() / "textures" / "Cut.png";
    const std::string png = engine::EncodeToPng(engine::Texture("c", 8, 8)).bytes;
    // Cuts the 12-byte end chunk and 8 bytes more, so Load refuses the file before pixels are
    // asked for.
    ASSERT_TRUE(engine::files::AtomicReplace(file, png.substr(0, png.size() - 20)));
    engine::ScopedLogCapture log;
    EXPECT_FALSE(cache.Load("textures/Cut.png"));
    EXPECT_TRUE(log.Contains("textures/Cut.png", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("damaged PNG", engine::LogLevel::Error));
}

TEST_F(TextureCacheTest, InsertKeepsTheTextureAlreadyCached) {
    auto first = std::make_shared<engine::Texture>("a", 1, 1);
    auto second = std::make_shared<engine::Texture>("b", 1, 1);
    EXPECT_EQ(cache.Insert("banner", first), first);
    // The second texture is not stored, so a caller must go on with the returned one.
    EXPECT_EQ(cache.Insert("banner", second), first);
    cache.Drop("banner");
    EXPECT_FALSE(cache.Contains("banner"));
}

TEST(TextureCacheService, ReadsBelowTheEnginesDataFolder) {
    testing_support::TempDir data;
    ASSERT_TRUE(engine::WritePngFile(engine::Texture("x", 2, 5), data.path() / "Loading2.png"));
    engine::EngineConfig config;
    config.dataDir = data.path();
    testing_support::TestEngine t(config);
    auto texture = t.engine().Service<engine::TextureCache>().Load("Loading2.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->height(), 5);
}

}  // namespace
