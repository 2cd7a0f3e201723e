/*
 * Checks how numeric platform codes map to names and groups, and how the current platform steers
 * messages and application features. SetPlatform changes shared state that the application calls
 * consult, so the tests switch platforms first and then look at the effect. The tests assume that
 * the current platform starts as 13, the Linux player.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "framework/Errors.h"
#include "framework/messaging/Messages.h"
#include "framework/scenes/ApplicationEntry.h"
#include "framework/scenes/PlatformUtility.h"
#include "support/TestSupport.h"

using framework::PlatformStrings;
using framework::PlatformUtility;

namespace {

class PlatformUtilityTest : public framework_test::FrameworkTest {};

// Keeps the fields of the last change along with a call count, so a test can also tell that
// nothing was sent.
struct PlatformListener : framework::IMessageReceiver<framework::PlatformChangedMessage> {
    void OnReceiveMessage(const framework::PlatformChangedMessage& m) override {
        ++calls;
        platform = m.platform;
        previous = m.previous;
    }
    int calls = 0, platform = 0, previous = 0;
};

}  // namespace

// Every listed code: its name, its group, and the code the name reads back as (the first code of
// a platform with two).
TEST_F(PlatformUtilityTest, NamesGroupsAndTheWayBack) {
    struct Case {
        int code;
        const char* name;
        const char* group;
        int back;
    } cases[] = {
        {0, "osx", "desktop", 1},       {1, "osx", "desktop", 1},
        {2, "windows", "desktop", 2},   {7, "windows", "desktop", 2},
        {8, "ios", "ios", 8},           {11, "android", "android", 11},
        {13, "linux", "desktop", 13},   {16, "linux", "desktop", 13},
        {17, "webgl", "webgl", 17},     {25, "ps4", "ps4", 25},
        {27, "xboxone", "xboxone", 27}, {31, "tvos", "tvos", 31},
        {32, "switch", "switch", 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlatformUtility::GetPlatformString(c.code), c.name) << c.code;
        EXPECT_EQ(PlatformUtility::GetPlatformGroupString(c.code), c.group) << c.code;
        EXPECT_EQ(PlatformUtility::IsDesktop(c.code), std::string_view(c.group) == "desktop");
        // Reading a name back is not a plain inverse: 0 gives "osx", which returns 1, and 7 gives
        // "windows", which returns 2. The fallback -5 is none of the listed codes, so a failed
        // lookup cannot pass for a match.
        EXPECT_EQ(PlatformUtility::StringToPlatform(c.name, -5), c.back) << c.name;
    }
    // Names must match exactly: other letter case, a group name, an empty string and a leading
    // space all yield the fallback.
    for (const char* notAName : {"Android", "LINUX", "desktop", "", " ios"}) {
        EXPECT_EQ(PlatformUtility::StringToPlatform(notAName, -5), -5) << notAName;
    }
}

TEST_F(PlatformUtilityTest, UnlistedCodeRaisesNotImplemented) {
    try {
        (void)PlatformUtility::GetPlatformString(9);
        // Reached only if nothing was thrown; FAIL records the failure and leaves the test.
        FAIL() << "no error";
    } catch (const framework::NotImplementedError& e) {
        EXPECT_EQ(std::string(e.what()), "Code for platform '9' is not implemented yet.");
    }
}

TEST_F(PlatformUtilityTest, ThisBuildIsTheLinuxPlayer) {
    EXPECT_EQ(PlatformUtility::GetPlatform(), 13);
    testing_support::TestEngine t;
    EXPECT_EQ(PlatformUtility::platform(), 13);
    EXPECT_EQ(PlatformUtility::platformString(), "linux");
    EXPECT_EQ(PlatformUtility::platformGroupString(), "desktop");
}

TEST_F(PlatformUtilityTest, SettingADifferentPlatformSendsTheChange) {
    PlatformListener listener;
    framework::Message::Subscribe<framework::PlatformChangedMessage>(&listener);
    PlatformUtility::SetPlatform(13);  // the same: nothing
    EXPECT_EQ(listener.calls, 0);
    PlatformUtility::SetPlatform(2);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.platform, 2);
    EXPECT_EQ(listener.previous, 13);
    EXPECT_EQ(PlatformUtility::platformGroupString(), "desktop");
    // The second change starts from 2, so the message must report 2 as previous and not the
    // initial 13.
    PlatformUtility::SetPlatform(11);
    EXPECT_EQ(PlatformUtility::platformGroupString(), "android");
    EXPECT_EQ(listener.previous, 2);
    // The listener is a local object, so it is taken off the bus before it goes out of scope.
    framework::Message::Unsubscribe<framework::PlatformChangedMessage>(&listener);
}

TEST_F(PlatformUtilityTest, ApplicationFactsFollowThePlatform) {
    using framework::ApplicationUtility;
    EXPECT_TRUE(ApplicationUtility::supportsQuit());
    EXPECT_TRUE(ApplicationUtility::supportsSystemCommandline());
    PlatformUtility::SetPlatform(11);
    EXPECT_FALSE(ApplicationUtility::supportsQuit());
    EXPECT_FALSE(ApplicationUtility::supportsSystemCommandline());
    PlatformUtility::SetPlatform(17);
    // Read beforehand because the rate in force is not known here; on platform 17 the setter must
    // leave it unchanged, while on 13 it takes effect.
    const int before = ApplicationUtility::targetFrameRate();
    ApplicationUtility::SetTargetFrameRate(30);
    EXPECT_EQ(ApplicationUtility::targetFrameRate(), before);
    PlatformUtility::SetPlatform(13);
    ApplicationUtility::SetTargetFrameRate(30);
    EXPECT_EQ(ApplicationUtility::targetFrameRate(), 30);
}

TEST_F(PlatformUtilityTest, QuitOnlyWhereSupported) {
    using framework::ApplicationUtility;
    testing_support::TestEngine t;
    // The unsupported platform goes first, while no quit has been requested yet, so the same
    // engine can show both outcomes.
    PlatformUtility::SetPlatform(11);
    ApplicationUtility::Quit();
    EXPECT_FALSE(t.engine().quitRequested());
    PlatformUtility::SetPlatform(13);
    ApplicationUtility::Quit();
    EXPECT_TRUE(t.engine().quitRequested());
}
