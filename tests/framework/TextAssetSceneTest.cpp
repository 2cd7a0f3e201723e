/*
 * Loads a small scene from files in a temporary directory and checks that a text asset named in it
 * reaches the title on screen. SetUp writes the assets and build list, starts an engine on that
 * directory and registers the component and asset types. A test then writes the scene with the
 * text file of its choice, loads it and reads the title. The text passes from the JSON file
 * through the asset and its substitute to the UIEventSetText component and into the Text
 * component.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FrameworkTest.h"
#include "framework/FrameworkComponents.h"
#include "framework/text/LanguageUtility.h"
#include "framework/ui/UIEventSetText.h"
#include "platform/DataAssets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/UiComponents.h"

using framework::LanguageId;
using framework::LanguageUtility;

namespace {

// A scene whose title is set from a text asset with a substitute, both read from their files.
class TextAssetSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The substitute is itself a text asset with both languages, so one title shows that the
        // outer and the inner text follow the same language.
        Write("data/text/hello.json", R"json({"type": "LocaTextAsset",
            "m_ENUS": "Hello, $(who)!", "m_DE": "Hallo, $(who)!",
            "m_Substitutes": [{"key": "$(who)", "text": "data/text/puppy.json"}]})json");
        Write("data/text/puppy.json",
              R"({"type": "LocaTextAsset", "m_ENUS": "puppy", "m_DE": "Welpe"})");
        Write("scenes/build.json", R"({"scenes": ["menu"]})");
        engine::EngineConfig config;
        config.dataDir = data.path();
        t = std::make_unique<testing_support::TestEngine>(config);
        // The types must be registered before a scene is loaded, because scene and asset files
        // refer to them by name.
        engine::RegisterUiComponents(t->engine().components());
        framework::RegisterFrameworkComponents(t->engine().components());
        framework::RegisterFrameworkAssets(t->engine().Service<engine::DataAssets>());
        ASSERT_TRUE(t->engine().scenes().LoadBuildList());
    }
    // Paths are relative to the data directory, and an existing file is replaced. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk on return.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((data.path() / rel).parent_path());
        std::ofstream(data.path() / rel) << text;
    }
    void WriteScene(const std::string& textFile) {
        // The file name is pasted into the JSON as it is, so it must not contain quotes or
        // backslashes.
        Write("scenes/menu.scene.json", R"({"objects": [
            {"name": "title", "components": [{"type": "Text"}]},
            {"name": "texts", "components": [{"type": "UIEventSetText",
                "m_Tasks": [{"type": 2, "target": "title", "text": ")" +
                                            textFile + R"("}]}]}]})");
    }
    engine::SceneObject& Load() {
        EXPECT_TRUE(t->engine().scenes().LoadSceneNow(0));
        // The frame after loading lets the scene's components run before the title is read.
        t->Frames(1);
        engine::SceneObject* title = t->world().Find("title");
        EXPECT_NE(title, nullptr);
        return *title;
    }
    std::string TitleText(engine::SceneObject& title) {
        return title.GetComponent<engine::Text>()->text;
    }

    // Declared before the engine and so destroyed after it: the directory outlives the engine
    // reading from it.
    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestEngine> t;
};

}  // namespace

TEST_F(TextAssetSceneTest, ATextAssetNamedInASceneReadsInTwoLanguages) {
    WriteScene("data/text/hello.json");
    // Set before loading, since the title is written during Load in the language of that moment.
    LanguageUtility::SetGameLanguage(LanguageId::ENUS);
    engine::ScopedLogCapture log;
    engine::SceneObject& title = Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u)
        << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(TitleText(title), "Hello, puppy!");

    LanguageUtility::SetGameLanguage(LanguageId::DE);
    auto* texts = t->world().Find("texts")->GetComponent<framework::UIEventSetText>();
    // Switching the component off and on makes it deliver its text again, now in German.
    texts->SetEnabled(false);
    texts->SetEnabled(true);
    EXPECT_EQ(TitleText(title), "Hallo, Welpe!");

    // The screen notifications deliver the same.
    LanguageUtility::SetGameLanguage(LanguageId::ENUS);
    texts->OnBeforeScreenEnter();
    EXPECT_EQ(TitleText(title), "Hello, puppy!");
    texts->OnScreenEnter();  // a task listening to BeforeScreenEnter only
    EXPECT_EQ(TitleText(title), "Hello, puppy!");
}

TEST_F(TextAssetSceneTest, AMissingTextFileIsReportedWithItsPathAndReadsNull) {
    WriteScene("data/text/nothing.json");
    // The capture has to begin before Load, where the error is reported.
    engine::ScopedLogCapture log;
    engine::SceneObject& title = Load();
    ASSERT_GE(log.Count(engine::LogLevel::Error), 1u);
    bool named = false;
    for (const auto& line : log.Lines())
        named = named || line.text.find("data/text/nothing.json") != std::string::npos;
    EXPECT_TRUE(named);
    // The task still runs: a null asset reads as "<null>", so the title shows the gap instead of
    // keeping an old text.
    EXPECT_EQ(TitleText(title), "<null>");
}
