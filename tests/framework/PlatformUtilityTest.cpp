/*
 * Checks how numeric platform codes map to names and groups and back, and what depends on the
 * current platform. The current code is shared state behind static functions: SetPlatform changes
 * it, sends a message when the value differs, and thereby alters what the application functions
 * allow. Tests can thus act as another platform without being built for it.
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

struct PlatformListener : framework::IMessageReceiver<framework::PlatformChangedMessage> {
    void OnReceiveMessage(const framework::PlatformChangedMessage& m) override {
        ++calls;
        platform = m.platform;
        previous = m.previous;
    }
    // The starting zeros differ from the codes expected below, so a message that did not arrive
    // would show.
    int calls = 0, platform = 0, previous = 0;
};

}  // namespace

TEST_F(PlatformUtilityTest, NamesOfEveryCode) {
    EXPECT_EQ(PlatformUtility::GetPlatformString(0), "osx");
    // Several codes can share one name: 0 and 1 here, 2 and 7, and 13 and 16. The name alone
    // therefore does not lead back to the original code.
    EXPECT_EQ(PlatformUtility::GetPlatformString(1), "osx");
    EXPECT_EQ(PlatformUtility::GetPlatformString(2), "windows");
    EXPECT_EQ(PlatformUtility::GetPlatformString(7), "windows");
    EXPECT_EQ(PlatformUtility::GetPlatformString(8), "ios");
    EXPECT_EQ(PlatformUtility::GetPlatformString(11), "android");
    EXPECT_EQ(PlatformUtility::GetPlatformString(13), "linux");
    EXPECT_EQ(PlatformUtility::GetPlatformString(16), "linux");
    EXPECT_EQ(PlatformUtility::GetPlatformString(17), "webgl");
    EXPECT_EQ(PlatformUtility::GetPlatformString(25), "ps4");
    EXPECT_EQ(PlatformUtility::GetPlatformString(27), "xboxone");
    EXPECT_EQ(PlatformUtility::GetPlatformString(31), "tvos");
    EXPECT_EQ(PlatformUtility::GetPlatformString(32), "switch");
}

TEST_F(PlatformUtilityTest, UnlistedCodeRaisesNotImplemented) {
    try {
        (void)PlatformUtility::GetPlatformString(9);
        FAIL() << "no error";
    } catch (const framework::NotImplementedError& e) {
        // The code is part of the message text, so a log entry shows which value had no name.
        EXPECT_EQ(std::string(e.what()), "Code for platform '9' is not implemented yet.");
    }
}

TEST_F(PlatformUtilityTest, GroupNames) {
    // These codes share one group name. A platform outside that group uses its own name as the
    // group, as 11 and 32 show below.
    for (int code : {0, 1, 2, 7, 13, 16}) {
        EXPECT_EQ(PlatformUtility::GetPlatformGroupString(code), PlatformStrings::k_Desktop)
            << code;
    }
    EXPECT_EQ(PlatformUtility::GetPlatformGroupString(11), "android");
    EXPECT_EQ(PlatformUtility::GetPlatformGroupString(32), "switch");
}

TEST_F(PlatformUtilityTest, StringToPlatformIsExactLowerCase) {
    // The second argument comes back when the text is unknown. -5 is not a platform code used
    // here, so it cannot be mistaken for a match, and the capital letter is enough to miss.
    EXPECT_EQ(PlatformUtility::StringToPlatform("Android", -5), -5);
    EXPECT_EQ(PlatformUtility::StringToPlatform("android", -5), 11);
    // Where two codes share a name, one is fixed as the result: 1 for osx, 2 for windows and 13
    // for linux. Converting 7 to text and back therefore gives 2.
    EXPECT_EQ(PlatformUtility::StringToPlatform("osx", -5), 1);
    EXPECT_EQ(PlatformUtility::StringToPlatform("windows", -5), 2);
    EXPECT_EQ(PlatformUtility::StringToPlatform("linux", -5), 13);
    EXPECT_EQ(PlatformUtility::StringToPlatform("ios", -5), 8);
    EXPECT_EQ(PlatformUtility::StringToPlatform("tvos", -5), 31);
    EXPECT_EQ(PlatformUtility::StringToPlatform("ps4", -5), 25);
    EXPECT_EQ(PlatformUtility::StringToPlatform("webgl", -5), 17);
    EXPECT_EQ(PlatformUtility::StringToPlatform("xboxone", -5), 27);
    EXPECT_EQ(PlatformUtility::StringToPlatform("switch", -5), 32);
    // A group name is not a platform name, so it falls back to the given default.
    EXPECT_EQ(PlatformUtility::StringToPlatform("desktop", -5), -5);
    EXPECT_EQ(PlatformUtility::StringToPlatform("", -5), -5);
}

TEST_F(PlatformUtilityTest, ThisBuildIsTheLinuxPlayer) {
    // Asked before an engine exists, so the build's own platform does not depend on one.
    EXPECT_EQ(PlatformUtility::GetPlatform(), 13);
    testing_support::TestEngine t;
    EXPECT_EQ(PlatformUtility::platform(), 13);
    EXPECT_EQ(PlatformUtility::platformString(), "linux");
    EXPECT_EQ(PlatformUtility::platformGroupString(), "desktop");
}

TEST_F(PlatformUtilityTest, SettingADifferentPlatformSendsTheChange) {
    PlatformListener listener;
    framework::Message::Subscribe<framework::PlatformChangedMessage>(&listener);
    // Setting the current value again must stay silent, or listeners would react to a change that
    // did not happen.
    PlatformUtility::SetPlatform(13);  // the same: nothing
    EXPECT_EQ(listener.calls, 0);
    PlatformUtility::SetPlatform(2);
    // Windows and Linux are both in the desktop group, yet the message is sent: the platform code
    // is compared, not the group.
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.platform, 2);
    EXPECT_EQ(listener.previous, 13);
    EXPECT_EQ(PlatformUtility::platformGroupString(), "desktop");
    PlatformUtility::SetPlatform(11);
    EXPECT_EQ(PlatformUtility::platformGroupString(), "android");
    // The previous value is the one set last, 2, and not the platform the build started with.
    EXPECT_EQ(listener.previous, 2);
    // The listener lives on the stack and the bus holds its address, so it is taken out before it
    // is destroyed.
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
    const int before = ApplicationUtility::targetFrameRate();
    ApplicationUtility::SetTargetFrameRate(30);
    // On platform 17 the request is ignored and the old rate stays. The same call takes effect
    // once the platform is 13 again.
    EXPECT_EQ(ApplicationUtility::targetFrameRate(), before);
    PlatformUtility::SetPlatform(13);
    ApplicationUtility::SetTargetFrameRate(30);
    EXPECT_EQ(ApplicationUtility::targetFrameRate(), 30);
    // These are the fixed texts reported by a build without asset bundles or revision data.
    EXPECT_EQ(ApplicationUtility::assetBundleUsageString(), "assetBundleEnabled=False");
    EXPECT_EQ(ApplicationUtility::versionControlRevision(), "no rev");
    EXPECT_EQ(ApplicationUtility::versionControlHash(), "0000000");
    EXPECT_FALSE(ApplicationUtility::isDebug);
}

TEST_F(PlatformUtilityTest, QuitOnlyWhereSupported) {
    using framework::ApplicationUtility;
    testing_support::TestEngine t;
    PlatformUtility::SetPlatform(11);
    ApplicationUtility::Quit();
    // On platform 11 Quit returns without leaving a request behind, so the later true can only
    // come from the second call.
    EXPECT_FALSE(t.engine().quitRequested());
    PlatformUtility::SetPlatform(13);
    ApplicationUtility::Quit();
    // Quit only records a request on the engine, which is why the test can go on and read it.
    EXPECT_TRUE(t.engine().quitRequested());
}
