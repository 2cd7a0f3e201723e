/*
 * Polls a shortcut id each frame and presses the linked button when it triggers, subject to a
 * repeat limit, to what covers the button and to whether it is interactable. The fixture swaps the
 * real key for a flag it shares with the shortcut component, so a test decides in which frame the
 * shortcut fires. The last test needs no running engine: it loads key assets from small JSON files
 * and checks the resolved key and the logged error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/UIButtonShortcut.h"
#include "framework/ui/UIButtonShortcutKey.h"
#include "platform/DataAssets.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform_ui/UiTestSupport.h"
#include "support/TestSupport.h"

namespace {

// Fires while `down` is set.
class FlagShortcut : public framework::UIButtonShortcutId {
    ENGINE_DATA_ASSET(FlagShortcut)
  public:
    bool down = false;
    bool IsTriggered() const override { return down; }
};

class UIButtonShortcutTest : public ui_testing::UiTest {
  protected:
    UIButtonShortcutTest() {
        button = &ButtonElement("back", nullptr, 100, 100, 200, 80);
        auto& shortcut =
            world().CreateObject("shortcut").AddComponent<framework::UIButtonShortcut>();
        shortcut.m_Button.object.target = button->object().handle();
        shortcut.m_ShortcutId.Assign(id);
        t.Frames(1, 0.01f);
    }
    // One frame with the flag set and one without, so a press takes 0.02 s and the next call
    // starts from a released state.
    void Press() {
        id->down = true;
        t.Frames(1, 0.01f);
        id->down = false;
        t.Frames(1, 0.01f);
    }
    std::shared_ptr<FlagShortcut> id = std::make_shared<FlagShortcut>();
    engine::Button* button = nullptr;
};

}  // namespace

TEST_F(UIButtonShortcutTest, TwoPressesWithinHalfASecondPressTheButtonOnce) {
    Press();
    EXPECT_EQ(clicked, std::vector<std::string>{"back"});
    t.Frames(20, 0.01f);
    Press();
    EXPECT_EQ(clicked.size(), 1u);
    // The third press triggers 0.64 s after the first but only 0.42 s after the second, so a press
    // that was ignored must not restart the half second.
    t.Frames(40, 0.01f);
    Press();
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(UIButtonShortcutTest, AButtonCoveredAtItsCentreIsNotPressed) {
    // The button spans 100..300 by 100..180 with its centre at (200, 140); the cover spans
    // 150..250 by 110..170 and leaves the button's edges free.
    ImageElement("cover", nullptr, 150, 110, 100, 60);  // drawn above, over the centre
    Press();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(UIButtonShortcutTest, ADisabledButtonIsNotPressed) {
    button->interactable = false;
    Press();
    EXPECT_TRUE(clicked.empty());
}

TEST(UIButtonShortcutKey, NamesItsKeyOrSaysWhichNameIsNoKey) {
    struct Case {
        const char* key;
        engine::Key resolved;
        bool error;
    };
    const Case cases[] = {
        {"menu", engine::Key::Menu, false},
        {"Backspace", engine::Key::Backspace, false},
        {"none", engine::Key::None, true},
        {"hyperspace", engine::Key::None, true},
    };
    testing_support::TempDir data;
    engine::DataAssets assets(data.path());
    assets.Register<framework::UIButtonShortcutKey>();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string file = "key" + std::to_string(n++) + ".json";
        ASSERT_TRUE(engine::files::AtomicReplace(
            data.path() / file,
            std::string(R"({"type": "UIButtonShortcutKey", "m_Key": ")") + c.key + "\"}"));
        engine::ScopedLogCapture log;
        const auto shortcut = assets.Load<framework::UIButtonShortcutKey>(file);
        ASSERT_NE(shortcut, nullptr);
        EXPECT_EQ(shortcut->key(), c.resolved);
        // Compared with c.error, so a valid name must also log nothing. A bad name still yields an
        // asset, with Key::None.
        EXPECT_EQ(log.Contains(file + ": /m_Key: names no key", engine::LogLevel::Error), c.error);
        EXPECT_FALSE(shortcut->IsTriggered()) << "no engine runs, nothing fires";
    }
}
