/*
 * Drives presses, moves and releases through the engine and compares the resulting callbacks with
 * exact, ordered lists. Points are given in canvas space; the inherited helpers flip them to
 * window pixels, queue them as input and step one frame, so the handlers have run when a helper
 * returns. Button clicks collect in the inherited clicked list, which has to be cleared between
 * stages that are checked separately.
 */
#include "UiTestSupport.h"

#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventTrigger.h"

using engine::Vec2;

namespace {

// Writes every pointer event it receives as "enter:name", "exit:name", ... into a shared log.
class PointerLog : public engine::Component,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
    ENGINE_COMPONENT(PointerLog)
  public:
    explicit PointerLog(std::vector<std::string>* log = nullptr) : log_(log) {}
    void OnPointerEnter(engine::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Write("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Write("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("up"); }

  private:
    void Write(const char* what) {
        if (log_)
            log_->push_back(std::string(what) + ":" + object().name());
    }
    // Not owned: the vector has to live as long as events can arrive. Null turns logging off.
    std::vector<std::string>* log_;
};

class PointerEventsTest : public ui_testing::UiTest {
  protected:
    // The null parent puts both under the root canvas. a spans x 100 to 200 and b x 300 to 400,
    // both y 100 to 200, so (150, 150) hits a, (350, 150) hits b and (600, 600) hits neither.
    PointerEventsTest() {
        ButtonElement("a", nullptr, 100, 100, 100, 100);
        ButtonElement("b", nullptr, 300, 100, 100, 100);
    }
};

TEST_F(PointerEventsTest, AClickNeedsThePressAndTheReleaseOnTheSameElement) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down at the first point, moves, up at the last
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"down and up inside", {{150, 150}, {150, 150}}, {"a"}},
        {"a small wobble inside", {{150, 150}, {154, 147}, {152, 150}}, {"a"}},
        {"down inside, up on another button", {{150, 150}, {350, 150}}, {}},
        {"down inside, up on nothing", {{150, 150}, {600, 600}}, {}},
        {"down outside, up inside", {{600, 600}, {150, 150}}, {}},
        {"out and back in before the release", {{150, 150}, {600, 600}, {150, 150}}, {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicked.clear();
        Down(c.path.front());
        // Sends the points between the first and the last. A two-point path has none, so there the
        // release itself carries the pointer to its new place.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i)
            Move(c.path[i]);
        Up(c.path.back());
        EXPECT_EQ(clicked, c.clicks);
    }
}

TEST_F(PointerEventsTest, EnterAndExitFollowThePointerThroughTheTree) {
    std::vector<std::string> log;
    engine::SceneObject& panel = Element("panel", nullptr, 500, 300, 400, 200);
    panel.AddComponent<PointerLog>(&log);
    ImageElement("left", &panel, 0, 0, 200, 200).AddComponent<PointerLog>(&log);
    ImageElement("right", &panel, 200, 0, 200, 200).AddComponent<PointerLog>(&log);

    // left spans x 500 to 700 and right 700 to 900. Enter runs from the hit element up to its
    // ancestor; panel has no image of its own and is entered through its child.
    Down({550, 350});
    EXPECT_EQ(log, (std::vector<std::string>{"enter:left", "enter:panel", "down:left"}));
    log.clear();
    Move({750, 350});  // from one child to its sibling: the panel stays entered
    EXPECT_EQ(log, (std::vector<std::string>{"exit:left", "enter:right"}));
    log.clear();
    // The up event still goes to left, which took the press, though the pointer is now over right.
    Up({750, 350});  // a lifted finger leaves everything
    EXPECT_EQ(log, (std::vector<std::string>{"up:left", "exit:right", "exit:panel"}));
}

TEST_F(PointerEventsTest, TheFrontmostElementTakesThePointerAndCanvasOrderDecidesTheFront) {
    // A later sibling lies on top of an earlier one.
    ButtonElement("cover", nullptr, 100, 100, 50, 50);
    Tap({120, 120});
    EXPECT_EQ(clicked, (std::vector<std::string>{"cover"}));

    // A second canvas with a higher sorting order lies over the first, whatever the order made.
    engine::SceneObject& popupCanvas = world().CreateObject("popup");
    popupCanvas.AddComponent<engine::Canvas>().sortingOrder = 5;
    ButtonElement("popupButton", &popupCanvas, 100, 100, 300, 300);
    // Still below the popup's 5, so popupButton wins over b at (350, 150).
    canvas->sortingOrder = 1;
    clicked.clear();
    Tap({350, 150});
    EXPECT_EQ(clicked, (std::vector<std::string>{"popupButton"}));

    // This query takes canvas points, without the flip. b starts at x 300 and is missed; the size
    // check ends the test before an absent entry could be read.
    const auto hits = events().RaycastAll({120, 120});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name(), "popupButton");
    EXPECT_EQ(hits[1].gameObject()->name(), "cover");
    EXPECT_EQ(hits[2].gameObject()->name(), "a");
}

TEST_F(PointerEventsTest, PressingSelectsAButtonAndPressingNothingClearsTheSelection) {
    Tap({150, 150});
    ASSERT_NE(events().currentSelected(), nullptr);
    EXPECT_EQ(events().currentSelected()->name(), "a");
    Tap({700, 600});
    EXPECT_EQ(events().currentSelected(), nullptr);
}

// Each switch is set back before the next is tried, so a tap meets one cause at a time. The last
// tap shows that the same point does click once nothing blocks it.
TEST_F(PointerEventsTest, DisabledOrInactiveElementsGetNoEvents) {
    engine::Button* a = world().Find("canvas/a")->GetComponent<engine::Button>();
    a->SetEnabled(false);
    Tap({150, 150});
    a->SetEnabled(true);
    a->interactable = false;
    Tap({150, 150});
    a->interactable = true;
    a->object().SetActive(false);
    Tap({150, 150});
    EXPECT_TRUE(clicked.empty());
    a->object().SetActive(true);
    Tap({150, 150});
    EXPECT_EQ(clicked, (std::vector<std::string>{"a"}));
}

TEST_F(PointerEventsTest, AListenerCanBeRemovedAgain) {
    engine::Button* b = world().Find("canvas/b")->GetComponent<engine::Button>();
    int extra = 0;
    const int id = b->onClick.AddListener([&] { ++extra; });
    Tap({350, 150});
    EXPECT_TRUE(b->onClick.RemoveListener(id));
    Tap({350, 150});
    // The second tap came after the removal, so the count stays at 1, while the fixture's own
    // listener ran both times.
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"b", "b"}));
}

TEST_F(PointerEventsTest, AnEventTriggerHandsTheElementsEventsToCallbacks) {
    engine::SceneObject& a = *world().Find("canvas/a");
    auto& trigger = a.AddComponent<engine::EventTrigger>();
    std::vector<std::string> seen;
    // The listeners outlive the loop, so each keeps its own copy of the name.
    for (auto [type, name] : {std::pair{engine::EventTriggerType::PointerClick, "click"},
                              std::pair{engine::EventTriggerType::Select, "select"},
                              std::pair{engine::EventTriggerType::Deselect, "deselect"},
                              std::pair{engine::EventTriggerType::Submit, "submit"}})
        trigger.On(type).AddListener(
            [&seen, name = std::string(name)](engine::BaseEventData&) { seen.push_back(name); });
    // The press selects a before the release clicks it, submit goes to the selected element, and
    // the press on b then moves the selection away, which gives deselect.
    Tap({150, 150});
    events().SendSubmit();
    Tap({350, 150});
    EXPECT_EQ(seen, (std::vector<std::string>{"select", "click", "submit", "deselect"}));
    EXPECT_TRUE(events().IsPointerOverUi({150, 150}));
    EXPECT_FALSE(events().IsPointerOverUi({700, 600}));
}

TEST_F(PointerEventsTest, AMouseMovingWithoutItsButtonHighlightsWhatItHovers) {
    engine::Button* a = world().Find("canvas/a")->GetComponent<engine::Button>();
    Move({150, 150});
    EXPECT_TRUE(a->isPointerInside());
    EXPECT_EQ(a->currentState(), engine::Selectable::State::Highlighted);
    Move({700, 600});
    EXPECT_FALSE(a->isPointerInside());
    EXPECT_TRUE(clicked.empty());
}

}  // namespace
