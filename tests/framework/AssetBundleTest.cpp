#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/scenes/AssetBundle.h"
#include "framework/scenes/AssetBundleLibrary.h"
#include "framework/scenes/AssetBundleReader.h"
#include "framework/scenes/AssetId.h"
#include "framework/scenes/LoadedAssetBundles.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using framework::AssetBundle;
using framework::AssetBundleLibrary;

namespace {

// Bundles made with tar below the streaming assets of a test engine, and their library.
class AssetBundleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::EngineConfig config;
        config.dataDir = data.path();
        t = std::make_unique<testing_support::TestEngine>(config);
    }
    std::filesystem::path Bundles() const { return data.path() / "streaming" / "bundles"; }
    void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A tar archive named `name` holding one file `entry` with `text`.
    std::filesystem::path MakeBundle(const std::string& name, const std::string& entry,
                                     const std::string& text) {
        const std::filesystem::path staging = data.path() / ("staging_" + name);
        Write(staging / entry, text);
        std::filesystem::create_directories(Bundles());
        const auto r =
            testing_support::RunCommand("tar -C " + testing_support::Quoted(staging) + " -cf " +
                                        testing_support::Quoted(Bundles() / name) + " " + entry);
        EXPECT_EQ(r.status, 0) << r.output;
        return Bundles() / name;
    }

    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestEngine> t;
};

}  // namespace

TEST_F(AssetBundleTest, ABundleOpensWithItsFilesAndADamagedOneIsAnErrorNamingIt) {
    const auto path = MakeBundle("shared", "textures/a.txt", "hello");
    const std::string bytes = Read(path);
    auto bundle = AssetBundle::LoadFromFile("shared", path, AssetBundle::Crc32(bytes));
    ASSERT_TRUE(bundle) << bundle.error().message;
    ASSERT_NE(bundle->Find("textures/a.txt"), nullptr);
    EXPECT_EQ(*bundle->Find("textures/a.txt"), "hello");

    auto wrongSum = AssetBundle::LoadFromFile("shared", path, AssetBundle::Crc32(bytes) + 1);
    ASSERT_FALSE(wrongSum);
    EXPECT_NE(wrongSum.error().message.find("shared"), std::string::npos);

    auto garbage = AssetBundle::LoadFromMemory("broken", std::string(700, '\x7f'));
    ASSERT_FALSE(garbage);
    EXPECT_NE(garbage.error().message.find("broken"), std::string::npos);

    const std::string cut = bytes.substr(0, 600);  // the header, then the file stops
    EXPECT_FALSE(AssetBundle::LoadFromMemory("cut", cut));
}

TEST_F(AssetBundleTest, AnEntryLeavingTheBundleIsRefused) {
    // A name with a ".." step, written as tar stores it.
    std::string header(512, '\0');
    const std::string name = "../escape.txt";
    header.replace(0, name.size(), name);
    header.replace(100, 7, "0000644");
    header.replace(124, 11, "00000000005");
    header.replace(136, 11, "00000000000");
    header[156] = '0';
    header.replace(257, 5, "ustar");
    header.replace(148, 8, "        ");
    unsigned sum = 0;
    for (char c : header)
        sum += static_cast<unsigned char>(c);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06o", sum);
    header.replace(148, 7, std::string(digits, 6) + '\0');
    std::string archive = header + "hello" + std::string(507, '\0') + std::string(1024, '\0');
    auto bundle = AssetBundle::LoadFromMemory("evil", archive);
    ASSERT_FALSE(bundle);
    EXPECT_NE(bundle.error().message.find("leaves the bundle"), std::string::npos);
}

TEST_F(AssetBundleTest, TheLibraryFindsManifestsAndSizesTheLoadBuffer) {
    const auto library = AssetBundleLibrary::Parse(R"({"m_List": [
        {"bundleName": "Shared", "bundleSize": 1048577, "isPersistent": true,
         "dependencyChain": ["shared"]},
        {"bundleName": "game", "bundleSize": 10, "dependencyChain": ["shared", "game"]}]})",
                                                   "bundle_library.json");
    ASSERT_EQ(library.m_List.size(), 2u);
    EXPECT_EQ(library.loadBufferSize(), 2097152u);
    ASSERT_NE(library.FindManifestByBundleName("SHARED"), nullptr);
    EXPECT_TRUE(library.FindManifestByBundleName("shared")->hasCircularDependency());
    EXPECT_TRUE(library.FindManifestByBundleName("game")->hasCircularDependency());
    EXPECT_EQ(library.FindManifestByBundleName("game")->ToString(),
              "bundleName: game, directDependencies: 0, dependencyChain: 2");

    engine::ScopedLogCapture log;
    const auto damaged = AssetBundleLibrary::Parse(
        R"({"m_List": [{"bundleName": "x", "bundleSize": -4}]})", "bundle_library.json");
    EXPECT_TRUE(damaged.m_List.empty());
    ASSERT_GE(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("bundleSize"), std::string::npos);
}

TEST_F(AssetBundleTest, ABundleLoadsAfterItsChainOnceAndOnlyPersistentOnesStay) {
    const auto shared = MakeBundle("shared", "a.txt", "shared file");
    const auto game = MakeBundle("game", "b.txt", "game file");
    Write(Bundles() / "bundle_library.json",
          R"({"m_List": [{"bundleName": "shared", "isPersistent": true, "bundleCRC": )" +
              std::to_string(AssetBundle::Crc32(Read(shared))) + R"(},
              {"bundleName": "Game", "dependencyChain": ["shared", "game"]}]})");
    AssetBundleLibrary::LoadAsync();
    ASSERT_EQ(AssetBundleLibrary::GetManifestCount(), 2);

    ASSERT_TRUE(framework::LoadedAssetBundles::LoadBundle("Game", true));
    EXPECT_EQ(framework::LoadedAssetBundles::loadedNames(),
              (std::vector<std::string>{"shared", "Game"}));
    ASSERT_TRUE(framework::LoadedAssetBundles::LoadBundle("game", true));
    EXPECT_EQ(framework::LoadedAssetBundles::loadedNames().size(), 2u) << "not loaded again";
    EXPECT_EQ(*framework::LoadedAssetBundles::Find("GAME")->Find("b.txt"), "game file");

    framework::LoadedAssetBundles::UnloadNonPersistent();
    EXPECT_EQ(framework::LoadedAssetBundles::loadedNames(), std::vector<std::string>{"shared"});

    std::filesystem::remove(game);
    auto missing = framework::LoadedAssetBundles::LoadBundle("game", true);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("game"), std::string::npos);
}

TEST(AssetIdTest, OrderAndText) {
    framework::AssetId a{1, -2, 3, 4};
    framework::AssetId b{1, 2, 0, 0};
    EXPECT_LT(a, b) << "signed comparison of the second word";
    EXPECT_EQ(a, (framework::AssetId{1, -2, 3, 4}));
    EXPECT_EQ(a.ToString(), "00000001fffffffe0000000300000004");
}

TEST_F(AssetBundleTest, ABundleReadInTheBackgroundArrivesWholeOrAsAnErrorNamingIt) {
    const auto shared = MakeBundle("shared", "a.txt", "shared file");
    const auto game = MakeBundle("game", "b.txt", "game file");
    Write(Bundles() / "bundle_library.json",
          R"({"m_List": [{"bundleName": "shared", "bundleCRC": )" +
              std::to_string(AssetBundle::Crc32(Read(shared))) + R"(},
              {"bundleName": "game", "bundleCRC": 1, "dependencyChain": ["shared", "game"]}]})");
    AssetBundleLibrary::LoadAsync();
    using framework::LoadedAssetBundles;
    EXPECT_EQ(LoadedAssetBundles::StillToLoad("game", true),
              (std::vector<std::string>{"shared", "game"}));

    framework::AssetBundleReader reader("shared", LoadedAssetBundles::PathOf("shared"),
                                        LoadedAssetBundles::CrcOf("shared"));
    auto bundle = reader.Take();
    ASSERT_TRUE(bundle) << bundle.error().message;
    EXPECT_TRUE(reader.done());
    EXPECT_FALSE(reader.Take()) << "taken once";
    LoadedAssetBundles::Adopt(std::move(bundle).value());
    EXPECT_EQ(LoadedAssetBundles::StillToLoad("game", true), std::vector<std::string>{"game"});

    // The library's checksum of "game" is wrong: the reader says so and names it.
    framework::AssetBundleReader damaged("game", LoadedAssetBundles::PathOf("game"),
                                         LoadedAssetBundles::CrcOf("game"));
    auto refused = damaged.Take();
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("game"), std::string::npos);
    EXPECT_EQ(LoadedAssetBundles::loadedNames(), std::vector<std::string>{"shared"});
}
