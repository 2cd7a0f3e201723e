/*
 * Checks who gets a pointer that goes down over both UI and scene. Each Down or Up pushes an input
 * event and runs one frame; in it the UI may claim the pointer, and the scene's tap recognizer
 * passes on only taps that were not claimed. Clicks are gathered in the fixture's list and scene
 * taps in a counter, so a test can see that one side got the tap and the other did not.
 */
#include "UiTestSupport.h"

#include "platform/Gestures.h"

using engine::Vec2;

namespace {

// Counts the taps the scene's gesture recognizer hands it (the puppy behind the UI).
class TapCounter : public engine::Component, public engine::TapListener {
    ENGINE_COMPONENT(TapCounter)
  public:
    int taps = 0;
    void OnTap(const engine::TapGesture&) override { ++taps; }
};

class PointerClaimTest : public ui_testing::UiTest {
  protected:
    // The recognizer and its listener sit on the same object. The button covers (100, 100) to
    // (300, 200) in canvas space; taps meant for the scene stay outside it.
    PointerClaimTest() {
        ButtonElement("button", nullptr, 100, 100, 200, 100);
        engine::SceneObject& dog = world().CreateObject("dog");
        dog.AddComponent<engine::TapRecognizer>();
        scene = &dog.AddComponent<TapCounter>();
    }
    TapCounter* scene = nullptr;
};

TEST_F(PointerClaimTest, ATapOnAButtonOverTheSceneClicksTheButtonOnly) {
    Down({150, 150});
    EXPECT_TRUE(t.engine().pointerClaims().ClaimedByUi(0));
    Up({150, 150});
    EXPECT_TRUE(t.engine().pointerClaims().ClaimedByUi(0)) << "claimed in its last frame too";
    EXPECT_EQ(clicked, (std::vector<std::string>{"button"}));
    EXPECT_EQ(scene->taps, 0);
    t.Frames(1);
    EXPECT_FALSE(t.engine().pointerClaims().ClaimedByUi(0)) << "released once lifted";

    Tap({700, 500});
    EXPECT_EQ(scene->taps, 1) << "a tap beside the UI reaches the scene";
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(PointerClaimTest, ButtonsOfACameraCanvasTakePointersToo) {
    engine::SceneObject& cameraObject = world().CreateObject("photoCamera");
    engine::SceneObject& popUp = world().CreateObject("popUp");
    auto& popUpCanvas = popUp.AddComponent<engine::Canvas>();
    popUpCanvas.renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    // The target carries no camera component here, and the button is still hit.
    popUpCanvas.worldCamera.target = cameraObject.handle();
    engine::SceneObject& share = Element("share", &popUp, 800, 100, 100, 100);
    share.AddComponent<engine::Image>();
    share.AddComponent<engine::Button>().onClick.AddListener(
        [this] { clicked.push_back("share"); });
    Tap({850, 150});
    EXPECT_EQ(clicked, (std::vector<std::string>{"share"}));
    EXPECT_EQ(scene->taps, 0);
    EXPECT_EQ(canvases().drawList().Find("share"), nullptr)
        << "its camera draws it, not the screen";
}

TEST_F(PointerClaimTest, AnElementThatIgnoresRayCastsClaimsNothing) {
    ImageElement("label", nullptr, 500, 400, 200, 100)
        .GetComponent<engine::Image>()
        ->raycastTarget = false;
    Tap({600, 450});
    EXPECT_EQ(scene->taps, 1);
}

}  // namespace
