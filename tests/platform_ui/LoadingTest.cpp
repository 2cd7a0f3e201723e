/*
 * Loads interface elements from JSON text and checks the resulting components and what they draw.
 * The component types are registered when the fixture is built, since the loader needs them to
 * turn type names into objects. Pictures come from a texture loader that the test supplies, so the
 * files in the temporary data folder only have to exist. Values outside their range are expected
 * to load and be brought into range instead of failing the whole object.
 */
#include "UiTestSupport.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

namespace {

// A data folder holding two picture files (their contents are the texture loader's business).
struct PictureFiles {
    PictureFiles() {
        // Opening an output file does not create missing folders, so this has to come first.
        std::filesystem::create_directories(data.path() / "textures");
        for (const char* name : {"bell.png", "broken.png"})
            std::ofstream(data.path() / "textures" / name) << "x";
    }
    engine::EngineConfig Config() const {
        engine::EngineConfig config;
        config.dataDir = data.path();
        return config;
    }
    testing_support::TempDir data;
};

// Base classes are built in the order listed. The picture files must come first, because Config()
// reads the folder's path while the engine's base is being constructed. Destruction runs the other
// way, so the engine is gone before the folder is.
class LoadingTest : public PictureFiles, public ui_testing::UiTest {
  protected:
    LoadingTest() : UiTest(Config()) { engine::RegisterUiComponents(t.engine().components()); }
};

TEST_F(LoadingTest, AuthoredFieldsLoadFromJsonIncludingNamedEnumsAndNeighbours) {
    // "play" names "menu/quit" as its neighbour although that object appears later in the text, so
    // the link has to resolve by path once both exist.
    engine::SceneObject* root = t.engine().loader().InstantiateText(R"({
        "name": "menu",
        "components": [{"type": "Canvas", "sortingOrder": 3},
                       {"type": "CanvasGroup", "alpha": 0.5, "interactable": false}],
        "children": [
          {"name": "play", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "pivot": [0, 0], "anchoredPosition": [10, 20], "sizeDelta": [100, 40]},
             {"type": "Image", "color": [0, 1, 0, 1]},
             {"type": "Button", "navigation": {"mode": "Explicit", "selectOnDown": "menu/quit"}}]},
          {"name": "quit", "components": [
             {"type": "Text", "text": "Bye", "alignment": "LowerRight", "fontSize": 30},
             {"type": "Button"}]}
        ]})",
                                                                    "menu test");
    ASSERT_NE(root, nullptr);
    // The canvas is the loaded root itself, independent of the fixture's own canvas.
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder, 3);
    auto* play = root->FindChild("play")->GetComponent<engine::Button>();
    auto* quit = root->FindChild("quit")->GetComponent<engine::Button>();
    EXPECT_EQ(play->navigation.mode, engine::NavigationMode::Explicit);
    EXPECT_EQ(play->FindSelectableOnDown(), quit);
    EXPECT_FALSE(play->IsInteractable());  // the group says so
    EXPECT_EQ(root->FindChild("quit")->GetComponent<engine::Text>()->alignment,
              engine::TextAnchor::LowerRight);
    // Both anchors and the pivot are at the bottom left, so the authored position and size come
    // out unchanged.
    EXPECT_EQ(root->FindChild("play")->GetComponent<engine::RectTransform>()->canvasRect(),
              (engine::Rect{10, 20, 100, 40}));
}

TEST_F(LoadingTest, APictureThatCannotBeLoadedLeavesTheImageShowingItsColour) {
    engine::ScopedLogCapture log;
    auto picture = std::make_shared<engine::Texture>("bell", 2, 2);
    // Set before the pictures are loaded. Both files exist on disk, so the second one fails purely
    // because this loader returns null for it.
    canvases().SetTextureLoader(
        [&](std::string_view path) { return path == "textures/bell.png" ? picture : nullptr; });
    // Loaded under the fixture's canvas so that the images take part in its draw list.
    ASSERT_NE(t.engine().loader().InstantiateText(R"({"name": "pictures", "children": [
        {"name": "bell", "components": [{"type": "Image", "sprite": "textures/bell.png"}]},
        {"name": "broken", "components": [{"type": "Image", "sprite": "textures/broken.png"}]}
      ]})",
                                                  "pictures test", &canvasObject),
              nullptr);
    const engine::UiDrawList list = canvases().BuildDrawList();
    ASSERT_NE(list.Find("bell"), nullptr);
    ASSERT_NE(list.Find("broken"), nullptr);
    EXPECT_EQ(list.Find("bell")->texture, picture);
    // The image keeps its command and falls back to a plain rectangle, and the warning names the
    // path so the author can find the bad entry.
    EXPECT_EQ(list.Find("broken")->kind, engine::UiDrawCommand::Kind::Rectangle);
    EXPECT_TRUE(log.Contains("textures/broken.png", engine::LogLevel::Warning));
}

TEST_F(LoadingTest, AuthoredValuesOutsideTheirRangeAreClamped) {
    // Alpha 3 becomes 1, the scrollbar's 5 becomes 1 and its size of -2 becomes 0. The negative
    // step count means no steps and the negative font size becomes 0.
    engine::SceneObject* root = t.engine().loader().InstantiateText(R"({"name": "odd",
        "components": [{"type": "CanvasGroup", "alpha": 3},
                       {"type": "Image", "color": [1, 1, 1, 0.5]},
                       {"type": "Scrollbar", "value": 5, "size": -2, "numberOfSteps": -4},
                       {"type": "Text", "text": "x", "fontSize": -12}]})",
                                                                    "odd values", &canvasObject);
    ASSERT_NE(root, nullptr);
    auto* bar = root->GetComponent<engine::Scrollbar>();
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(bar->size(), 0);
    bar->SetValue(0.33f);  // no steps: continuous
    EXPECT_FLOAT_EQ(bar->value(), 0.33f);
    // NaN slips through a clamp made of comparisons, so it has to be turned away separately,
    // leaving the earlier value in place.
    bar->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(bar->value(), 0.33f);
    const engine::UiDrawList list = canvases().BuildDrawList();
    // The image and the text share one object and draw in the order they were authored; the
    // scrollbar adds no command.
    ASSERT_EQ(list.commands.size(), 2u);
    // 0.5 times the clamped group alpha of 1. An unclamped 3 would give 1.5.
    EXPECT_FLOAT_EQ(list.commands[0].color.a, 0.5f);
    EXPECT_EQ(list.commands[1].fontSize, 0);
}

}  // namespace
