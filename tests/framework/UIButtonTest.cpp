/*
 * Checks how a button finds its right-hand neighbour through explicit links, how one static
 * handler decides whether a submit becomes a click, and how a component turns its object over
 * time. Clicks are recorded by name in the list that the base fixture provides.
 */
#include <gtest/gtest.h>

#include "framework/ui/UIButton.h"
#include "framework/ui/UIRotate.h"
#include "platform/ui/EventData.h"
#include "platform_ui/UiTestSupport.h"

using framework::UIButton;

namespace {

class UIButtonTest : public ui_testing::UiTest {
  protected:
    UIButton& Make(const std::string& name, float x) {
        engine::SceneObject& o = ImageElement(name, nullptr, x, 400, 80, 50);
        auto& button = o.AddComponent<UIButton>();
        button.navigation.mode = engine::NavigationMode::Explicit;
        // The name is captured by value, because the listener outlives this call.
        button.onClick.AddListener([this, name] { clicked.push_back(name); });
        return button;
    }
    static void Right(UIButton& from, UIButton& to) {
        from.navigation.selectOnRight.object.target = to.object().handle();
    }
};

}  // namespace

TEST_F(UIButtonTest, ExplicitNavigationSkipsADisabledNeighbour) {
    UIButton& a = Make("a", 100);
    UIButton& b = Make("b", 300);
    UIButton& c = Make("c", 500);
    Right(a, b);
    Right(b, c);
    b.interactable = false;
    // The link from a leads to b, which is disabled, so the search goes on along b's own link and
    // ends at c.
    EXPECT_EQ(a.FindSelectableOnRight(), &c);
    c.object().SetActive(false);
    // The chain ends on nothing usable: the automatic search decides (nothing active lies right).
    EXPECT_NE(a.FindSelectableOnRight(), &b);
}

TEST_F(UIButtonTest, TheGlobalSubmitHandlerCanVetoASubmit) {
    UIButton& a = Make("a", 100);
    engine::BaseEventData e(&events());
    bool allow = false;
    UIButton::SetGlobalSubmitHandler([&](UIButton&) { return allow; });
    a.OnSubmit(e);
    EXPECT_TRUE(clicked.empty());
    allow = true;
    a.OnSubmit(e);
    EXPECT_EQ(clicked, std::vector<std::string>{"a"});
}

TEST_F(UIButtonTest, UIRotateTurnsAtItsSpeedInRealTime) {
    engine::SceneObject& spinner = world().CreateObject("spinner");
    spinner.AddComponent<framework::UIRotate>().m_Speed = 90;
    t.Frames(10, 0.1f);
    // Ten frames of 0.1 s are one second, so a speed of 90 gives 90 degrees.
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 90, 0.5f);
}
