#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/UIButtonShortcut.h"
#include "platform_ui/UiTestSupport.h"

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
    t.Frames(40, 0.01f);
    Press();
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(UIButtonShortcutTest, AButtonCoveredAtItsCentreIsNotPressed) {
    ImageElement("cover", nullptr, 150, 110, 100, 60);  // drawn above, over the centre
    Press();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(UIButtonShortcutTest, ADisabledButtonIsNotPressed) {
    button->interactable = false;
    Press();
    EXPECT_TRUE(clicked.empty());
}
