/*
 * Checks how the selection moves between buttons and what submitting does. The tests either send a
 * move straight to the event system or press keys, which pass through the installed input module.
 * Where a move leads depends on the layout of the buttons, their navigation modes and whether they
 * can be used. A move with nowhere to go keeps the present selection.
 */
#include "UiTestSupport.h"

using engine::Button;
using engine::MoveDirection;
using engine::NavigationMode;

namespace {

// Four buttons:   a  b  c
//                 d
class NavigationTest : public ui_testing::UiTest {
  protected:
    // Positions have y going up, so the button at y 200 lies below the row at 400.
    NavigationTest()
        : a(ButtonElement("a", nullptr, 100, 400, 100, 50)),
          b(ButtonElement("b", nullptr, 300, 400, 100, 50)),
          c(ButtonElement("c", nullptr, 500, 400, 100, 50)),
          d(ButtonElement("d", nullptr, 100, 200, 100, 50)) {}

    std::string SelectedAfter(Button& from, MoveDirection direction) {
        // Selecting the start afresh makes each call independent of where the last one ended. A
        // move that goes nowhere therefore returns the starting button's own name.
        events().SetSelected(&from.object());
        events().SendMove(direction);
        engine::SceneObject* s = events().currentSelected();
        return s ? s->name() : "";
    }

    Button& a;
    Button& b;
    Button& c;
    Button& d;
};

TEST_F(NavigationTest, AutomaticNavigationGoesToTheNearestElementInThatDirection) {
    struct Case {
        Button* from;
        MoveDirection direction;
        const char* lands;
    };
    // The last case is diagonal: d lies 200 to the left of b as well as 200 below, and is still
    // taken as the only element further down.
    const Case cases[] = {
        {&a, MoveDirection::Right, "b"}, {&b, MoveDirection::Right, "c"},
        {&c, MoveDirection::Left, "b"},  {&a, MoveDirection::Down, "d"},
        {&d, MoveDirection::Up, "a"},    {&a, MoveDirection::Left, "a"},  // nothing there: stays
        {&b, MoveDirection::Down, "d"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.from->object().name() + " " + std::to_string(static_cast<int>(k.direction)));
        EXPECT_EQ(SelectedAfter(*k.from, k.direction), k.lands);
    }
}

TEST_F(NavigationTest, AutomaticNavigationSkipsWhatCannotBeUsedAndHonoursTheAxisModes) {
    b.interactable = false;
    EXPECT_EQ(SelectedAfter(a, MoveDirection::Right), "c");
    // Made usable again, so that the mode alone accounts for the next skip.
    b.interactable = true;
    b.navigation.mode = NavigationMode::None;  // never a target
    EXPECT_EQ(SelectedAfter(a, MoveDirection::Right), "c");
    a.navigation.mode = NavigationMode::Horizontal;
    // d lies straight below, but the horizontal mode shuts out vertical moves.
    EXPECT_EQ(SelectedAfter(a, MoveDirection::Down), "a");
    // b still has its mode set to None from above, so the move passes over it.
    EXPECT_EQ(SelectedAfter(a, MoveDirection::Right), "c");
    a.navigation.mode = NavigationMode::Vertical;
    EXPECT_EQ(SelectedAfter(a, MoveDirection::Right), "a");
    EXPECT_EQ(SelectedAfter(a, MoveDirection::Down), "d");
}

TEST_F(NavigationTest, ExplicitNavigationGoesOnlyWhereItIsTold) {
    // A null neighbour does not fall back to the layout: moving down stays on a although d lies
    // right beneath it.
    a.SetExplicitNeighbours(/*up*/ nullptr, /*down*/ nullptr, /*left*/ &d, /*right*/ &c);
    EXPECT_EQ(SelectedAfter(a, MoveDirection::Right), "c");  // past b, which lies nearer
    EXPECT_EQ(SelectedAfter(a, MoveDirection::Left), "d");   // not where the geometry points
    EXPECT_EQ(SelectedAfter(a, MoveDirection::Down), "a");   // no neighbour: stays
}

TEST_F(NavigationTest, SelectionChangesSendDeselectThenSelectAndArrowKeysDriveTheDefaultModule) {
    // Nothing selected yet: the first key brings in the first-selected object only.
    events().SetFirstSelected(&b.object());
    // Had this key also moved the selection, it would have ended on c.
    Key(engine::Key::Right);
    ASSERT_NE(events().currentSelected(), nullptr);
    EXPECT_EQ(events().currentSelected()->name(), "b");
    EXPECT_TRUE(b.hasSelection());

    Key(engine::Key::Right);
    EXPECT_EQ(events().currentSelected()->name(), "c");
    EXPECT_FALSE(b.hasSelection());
    EXPECT_TRUE(c.hasSelection());

    Key(engine::Key::Return);
    EXPECT_EQ(clicked, (std::vector<std::string>{"c"}));

    // Submitting a selected button that cannot be used clicks nothing.
    c.interactable = false;
    Key(engine::Key::Return);
    // The list still holds just the click from the first Return.
    EXPECT_EQ(clicked, (std::vector<std::string>{"c"}));
}

TEST_F(NavigationTest, NavigationInputCanBeInjectedByAnotherModule) {
    // A module that only submits, whatever the keyboard does.
    struct SubmitEveryFrame : engine::UiInputModule {
        int activated = 0;
        void Activate(engine::EventSystem&) override { ++activated; }
        void Process(engine::EventSystem& events) override {
            // Selecting first gives the submit a target in the very first frame.
            events.SelectFirstIfNone();
            events.SendSubmit();
        }
    };
    auto module = std::make_unique<SubmitEveryFrame>();
    // Taken before the pointer is moved, as the event system owns the module from then on and the
    // test still needs its counter.
    SubmitEveryFrame& raw = *module;
    events().SetInputModule(std::move(module));
    events().SetFirstSelected(&d.object());
    Key(engine::Key::Right);  // ignored: the default module is gone
    // Activation happens once on installation and not again with each frame.
    EXPECT_EQ(raw.activated, 1);
    EXPECT_EQ(events().currentSelected()->name(), "d");
    // Each Process call submits once, so the two clicks show that pressing one key lets the module
    // run twice.
    EXPECT_EQ(clicked, (std::vector<std::string>{"d", "d"}));
}

}  // namespace
