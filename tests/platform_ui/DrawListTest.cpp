/*
 * Checks the list of draw commands the canvas system makes from the element tree: their order,
 * their content in window pixels, and how nested canvases and button states change them. Elements
 * made with a null parent hang under the fixture's canvas. The list is read in two ways: drawList
 * gives what the last frame recorded, BuildDrawList makes one on the spot, so tests that use it
 * see tree changes without running a frame.
 */
#include "UiTestSupport.h"

#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

using engine::UiDrawCommand;

namespace {

class DrawListTest : public ui_testing::UiTest {};

TEST_F(DrawListTest, CommandsComeInCanvasOrderThenTreeOrderWithTheirContent) {
    // Made first but drawn last: the higher sorting order.
    engine::SceneObject& front = world().CreateObject("front");
    front.AddComponent<engine::Canvas>().sortingOrder = 2;
    auto& label = Element("label", &front, 10, 20, 300, 40).AddComponent<engine::Text>();
    label.text = "Hello";
    label.fontSize = 20;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = {1, 0, 0, 1};

    auto picture = std::make_shared<engine::Texture>("photo", 4, 4);
    engine::SceneObject& back = ImageElement("back", nullptr, 0, 0, 100, 100);
    back.GetComponent<engine::Image>()->SetSprite(picture);
    auto& photo = Element("photo", &back, 0, 0, 50, 50).AddComponent<engine::RawImage>();
    photo.SetTexture(picture);
    photo.uvRect = {0, 0, 0.5f, 1};
    ImageElement("plain", nullptr, 0, 0, 10, 10);
    Element("empty", nullptr, 0, 0, 10, 10).AddComponent<engine::RawImage>();  // draws nothing

    canvas->scaleFactor = 1;
    // The two canvases get different scales, so the expected rectangles show that each element is
    // measured by its own canvas.
    front.GetComponent<engine::Canvas>()->scaleFactor = 2;
    t.Frames(1);  // recorded before rendering
    const engine::UiDrawList& list = canvases().drawList();
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_EQ(list.commands[0].objectName, "back");
    EXPECT_EQ(list.commands[1].objectName, "photo");
    EXPECT_EQ(list.commands[2].objectName, "plain");
    EXPECT_EQ(list.commands[3].objectName, "label");
    EXPECT_EQ(list.screenWidth, 1280);

    EXPECT_EQ(list.commands[0].kind, UiDrawCommand::Kind::Picture);
    EXPECT_EQ(list.commands[0].texture, picture);
    // Canvas space starts at the bottom left and commands at the top left, so y becomes 720 - 0 -
    // 100 = 620.
    EXPECT_EQ(list.commands[0].rect, (engine::Rect{0, 620, 100, 100}));
    EXPECT_EQ(list.commands[1].uvRect, (engine::Rect{0, 0, 0.5f, 1}));
    // An image without a sprite is drawn as a plain rectangle.
    EXPECT_EQ(list.commands[2].kind, UiDrawCommand::Kind::Rectangle);

    const UiDrawCommand& text = list.commands[3];
    EXPECT_EQ(text.kind, UiDrawCommand::Kind::Text);
    EXPECT_EQ(text.text, "Hello");
    EXPECT_EQ(text.fontSize, 40);  // canvas units at scale 2
    EXPECT_EQ(text.alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(text.color, (engine::Color{1, 0, 0, 1}));
    // Scaled by 2, the label is at (20, 40) and 600 x 80 in size; flipped, its y is 720 - 40 - 80
    // = 600.
    EXPECT_EQ(text.rect, (engine::Rect{20, 600, 600, 80}));
    EXPECT_EQ(text.sortingOrder, 2);
}

TEST_F(DrawListTest, ANestedCanvasDrawsWithItsParentUnlessItOverridesTheOrder) {
    engine::SceneObject& panel = ImageElement("panel", nullptr, 0, 0, 100, 100);
    auto& nested = panel.AddComponent<engine::Canvas>();
    nested.sortingOrder = -5;
    ImageElement("later", nullptr, 0, 0, 10, 10);
    auto order = [&] {
        const engine::UiDrawList list = canvases().BuildDrawList();
        return list.IndexOf("panel") < list.IndexOf("later");
    };
    EXPECT_TRUE(order());  // in tree order: the nested canvas is part of its parent
    nested.sortingOrder = 5;
    // From here on the canvas is sorted by its own order, and 5 puts it after the parent canvas
    // with everything in it.
    nested.overrideSorting = true;
    EXPECT_FALSE(order());
}

TEST_F(DrawListTest, ANestedCanvasFollowsTheTreeAsItChanges) {
    canvas->scaleFactor = 2;
    engine::SceneObject& panel = ImageElement("panel", nullptr, 0, 0, 100, 100);
    auto& nested = panel.AddComponent<engine::Canvas>();
    nested.scaleFactor = 3;
    // Both answers follow the current ancestors on each call. Below another canvas the outer scale
    // applies; the nested canvas keeps its own factor of 3 and uses it again once it is a root.
    auto state = [&] { return std::pair(nested.isRootCanvas(), nested.ScaleFor({1280, 720})); };
    EXPECT_EQ(state(), std::pair(false, 2.0f));
    panel.SetParent(nullptr);
    EXPECT_EQ(state(), std::pair(true, 3.0f));
    engine::SceneObject& holder = world().CreateObject("holder");
    // A parent without a canvas changes nothing; only the canvas added to it next makes this one
    // nested.
    panel.SetParent(&holder);
    EXPECT_EQ(state(), std::pair(true, 3.0f));
    auto& outer = holder.AddComponent<engine::Canvas>();
    outer.scaleFactor = 4;
    EXPECT_EQ(state(), std::pair(false, 4.0f));
    // Removes the canvas component only, so the panel keeps its parent.
    world().Destroy(outer);
    EXPECT_EQ(state(), std::pair(true, 3.0f));
}

TEST_F(DrawListTest, ASelectableTintsItsGraphicByState) {
    engine::Button& button = ButtonElement("button", nullptr, 0, 0, 100, 100);
    auto colourOf = [&] { return canvases().BuildDrawList().Find("button")->color; };
    EXPECT_EQ(colourOf(), button.colors.normalColor);
    Down({50, 50});
    EXPECT_EQ(colourOf(), button.colors.pressedColor);
    // Letting go over the button leaves it selected, so it does not return to its normal colour.
    Up({50, 50});
    EXPECT_EQ(colourOf(), button.colors.selectedColor);
    button.interactable = false;
    t.Frames(1);
    EXPECT_EQ(colourOf(), button.colors.disabledColor);
}

}  // namespace
