/*
 * Checks how canvas groups affect the elements below them: drawn alpha, usability and whether the
 * pointer is taken. One button sits under two nested groups, and tests change the group fields and
 * then look at a freshly built draw list or tap on the button. Clicks are gathered by name in a
 * list that keeps growing within a test, so later expectations include earlier clicks.
 */
#include "UiTestSupport.h"

using engine::CanvasGroup;

namespace {

class CanvasGroupTest : public ui_testing::UiTest {
  protected:
    // The initialisers use members set before them, and members are initialised in declaration
    // order. Moving the declarations below could pass on a reference that is not bound yet.
    CanvasGroupTest()
        : outer(Element("outer", nullptr, 0, 0, 1280, 720)),
          inner(Element("inner", &outer, 0, 0, 1280, 720)),
          button(ButtonElement("button", &inner, 100, 100, 100, 100)),
          outerGroup(outer.AddComponent<CanvasGroup>()),
          innerGroup(inner.AddComponent<CanvasGroup>()) {
        button.object().GetComponent<engine::Image>()->color = {1, 1, 1, 0.8f};
        // Without this the button's state colours would tint the image and disturb the alpha being
        // measured.
        button.transition = engine::SelectionTransition::None;
    }
    float DrawnAlpha() {
        // Built anew on each call, so changes show without running a frame. The list must stay in
        // a local because the command found points into it. No command counts as alpha 0.
        const engine::UiDrawList list = canvases().BuildDrawList();
        const engine::UiDrawCommand* c = list.Find("button");
        return c ? c->color.a : 0;
    }

    engine::SceneObject& outer;
    engine::SceneObject& inner;
    engine::Button& button;
    CanvasGroup& outerGroup;
    CanvasGroup& innerGroup;
};

TEST_F(CanvasGroupTest, NestedGroupsMultiplyAlphaUnlessAGroupIgnoresItsParents) {
    struct Case {
        const char* what;
        float outerAlpha, innerAlpha;
        bool innerIgnoresParents;
        bool outerEnabled;
        float drawn;  // the image's own alpha is 0.8
    };
    // Halves give 0.5 x 0.5 x 0.8 = 0.2. Leaving out the outer group, by ignoring or disabling it,
    // gives 0.5 x 0.8 = 0.4.
    const Case cases[] = {
        {"both opaque", 1, 1, false, true, 0.8f},
        {"halves multiply", 0.5f, 0.5f, false, true, 0.2f},
        {"the inner group ignores the outer one", 0.5f, 0.5f, true, true, 0.4f},
        {"a disabled group counts for nothing", 0.5f, 0.5f, false, false, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outerGroup.alpha = c.outerAlpha;
        innerGroup.alpha = c.innerAlpha;
        innerGroup.ignoreParentGroups = c.innerIgnoresParents;
        outerGroup.SetEnabled(c.outerEnabled);
        EXPECT_NEAR(DrawnAlpha(), c.drawn, 1e-6);
        // The group state leaves out the image's own alpha, hence 0.2 / 0.8 = 0.25 for the two
        // halves.
        EXPECT_NEAR(engine::EffectiveGroupState(button.object()).alpha, c.drawn / 0.8f, 1e-6);
    }
    // A fully transparent group draws nothing but its elements still take the pointer.
    outerGroup.SetEnabled(true);
    innerGroup.ignoreParentGroups = false;
    // The setter clamps to 0, whereas the table above writes the field directly.
    outerGroup.SetAlpha(-1);
    EXPECT_EQ(outerGroup.alpha, 0);
    EXPECT_EQ(canvases().BuildDrawList().Find("button"), nullptr);
    Tap({150, 150});
    EXPECT_EQ(clicked, (std::vector<std::string>{"button"}));
}

TEST_F(CanvasGroupTest, AGroupThatIsNotInteractableStopsClicksBelowIt) {
    outerGroup.interactable = false;
    // The button's own flag is untouched, so the refusal comes from the group above it.
    EXPECT_FALSE(button.IsInteractable());
    Tap({150, 150});
    EXPECT_TRUE(clicked.empty());
    // A group below that ignores its parents makes its subtree usable again.
    innerGroup.ignoreParentGroups = true;
    EXPECT_TRUE(button.IsInteractable());
    Tap({150, 150});
    EXPECT_EQ(clicked, (std::vector<std::string>{"button"}));
}

TEST_F(CanvasGroupTest, AGroupThatDoesNotBlockRaycastsLetsThePointerThroughToWhatLiesBehind) {
    // A panel covering the button from the front, drawn after it.
    engine::SceneObject& cover = ImageElement("cover", nullptr, 0, 0, 400, 400);
    Tap({150, 150});
    EXPECT_TRUE(clicked.empty());
    // The group sits on the cover itself, so it governs its own object as well as children.
    cover.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap({150, 150});
    EXPECT_EQ(clicked, (std::vector<std::string>{"button"}));
    // The cover is still drawn.
    EXPECT_NE(canvases().BuildDrawList().Find("cover"), nullptr);
}

}  // namespace
