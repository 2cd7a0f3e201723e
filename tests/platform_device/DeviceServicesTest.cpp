/*
 * Exercises the services that reach outside the game: opening web addresses, sharing and copying
 * pictures, and finding the user's pictures folder. The address table runs against the device that
 * TestEngine provides, while the sharing tests use a null backend and real temporary folders.
 * Refusals show in the return value, and several tests also look for the log line or error text
 * that explains them.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/PicturesFolder.h"
#include "support/TestSupport.h"

namespace {

using engine::DeviceServices;

TEST(OpenUrl, OnlyWebAddressesReachTheBrowser) {
    testing_support::TestEngine t;
    auto& device = t.engine().Service<DeviceServices>();
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.test/privacy-de.html", true},
        {"HTTP://example.test/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.test", false},
        {"ftp://example.test/", false},
        {"", false},
        {"https://", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // A new capture for each address, so that the warning from one refusal cannot satisfy the
        // check for the next.
        engine::ScopedLogCapture log;
        EXPECT_EQ(device.OpenUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(log.Contains("Refused", engine::LogLevel::Warning), !c.opens) << c.url;
        if (c.opens)
            expected.push_back(c.url);
    }
    // Comparing the whole list shows that refused addresses never reached the device and that
    // accepted ones arrived unchanged and in order.
    EXPECT_EQ(t.device().openedUrls(), expected);
}

TEST(OpenUrl, WithoutABackendNothingOpens) {
    DeviceServices device(nullptr);
    engine::ScopedLogCapture log;
    // The address is one that would otherwise open, so the refusal comes from the missing backend.
    EXPECT_FALSE(device.OpenUrl("https://example.test/"));
    EXPECT_TRUE(log.Contains("No browser", engine::LogLevel::Warning));
}

class SharingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(engine::files::AtomicReplace(photo, std::string_view("first photo")));
        // The fixture only names this folder; creating it is left to the device.
        device.SetPicturesFolder(home.path() / "Pictures");
    }
    testing_support::TempDir save;
    testing_support::TempDir home;
    // Initialised from save, which therefore has to be declared first.
    std::filesystem::path photo = save.path() / "Screenshot.png";
    DeviceServices device{nullptr};
};

TEST_F(SharingTest, ShareRecordsTheRequestAndKeepsEveryCopy) {
    ASSERT_TRUE(device.SharePicture(photo, "Look at my puppy!"));
    // Same path, new contents: the second share must get a file name of its own, or the first copy
    // would be lost.
    ASSERT_TRUE(engine::files::AtomicReplace(photo, std::string_view("second photo")));
    ASSERT_TRUE(device.SharePicture(photo, "Again"));
    ASSERT_EQ(device.shares().size(), 2u);
    EXPECT_EQ(device.shares()[0].text, "Look at my puppy!");
    EXPECT_EQ(device.shares()[0].picture, photo);
    const auto first = home.path() / "Pictures" / "Screenshot.png";
    const auto second = home.path() / "Pictures" / "Screenshot-2.png";
    EXPECT_EQ(device.shares()[0].copiedTo, first);
    EXPECT_EQ(device.shares()[1].copiedTo, second);
    EXPECT_EQ(engine::files::ReadAll(first).data, "first photo");
    EXPECT_EQ(engine::files::ReadAll(second).data, "second photo");
}

TEST_F(SharingTest, AMissingPictureIsNotShared) {
    engine::ScopedLogCapture log;
    EXPECT_FALSE(device.SharePicture(save.path() / "none.png", "text"));
    EXPECT_TRUE(device.shares().empty());
    EXPECT_TRUE(log.Contains("no such picture", engine::LogLevel::Error));
}

TEST_F(SharingTest, CopyNeverReplacesAFile) {
    const auto target = home.path() / "Pupteria-Screenshot2024-05-01T14:03:09.png";
    std::string error;
    ASSERT_TRUE(device.CopyFile(photo, target, &error)) << error;
    // Changing the source makes an overwrite visible, since the target would then read "newer".
    ASSERT_TRUE(engine::files::AtomicReplace(photo, std::string_view("newer")));
    EXPECT_FALSE(device.CopyFile(photo, target, &error));
    EXPECT_NE(error.find("exists already"), std::string::npos);
    EXPECT_EQ(engine::files::ReadAll(target).data, "first photo");
    // A plain copy does not create the missing destination folder.
    EXPECT_FALSE(device.CopyFile(photo, home.path() / "no-folder" / "x.png", &error));
    EXPECT_FALSE(device.CopyFile(save.path() / "none.png", home.path() / "y.png", &error));
}

TEST(PicturesFolder, FoundFromTheEnvironmentAndTheUsersFolderList) {
    testing_support::TempDir config;
    ASSERT_TRUE(engine::files::AtomicReplace(
        config.path() / "user-dirs.dirs",
        std::string_view("# folders\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n")));
    const std::string configDir = config.path().string();
    struct Case {
        std::map<std::string, std::string, std::less<>> env;
        std::filesystem::path expected;
    };
    // The cases follow the order of precedence: an absolute path in the variable wins, then the
    // entry in user-dirs.dirs with $HOME filled in ("$HOME/Bilder" becomes /home/kid/Bilder), then
    // Pictures below HOME. A relative path is passed over, and with nothing set the result is
    // empty.
    const Case cases[] = {
        {{{"XDG_PICTURES_DIR", "/data/pics"}, {"HOME", "/home/kid"}}, "/data/pics"},
        {{{"XDG_CONFIG_HOME", configDir}, {"HOME", "/home/kid"}}, "/home/kid/Bilder"},
        {{{"XDG_PICTURES_DIR", "relative"}, {"HOME", "/home/kid"}}, "/home/kid/Pictures"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // Stands in for the process environment, so the result does not depend on the machine. The
        // map's std::less<> lets find take the string_view directly.
        auto lookup = [&](std::string_view name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            return it == c.env.end() ? std::nullopt : std::optional(it->second);
        };
        EXPECT_EQ(engine::FindPicturesFolder(lookup), c.expected);
    }
}

}  // namespace
