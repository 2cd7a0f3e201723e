/*
 * Checks two scene components through a test engine: a LogicLoader, which builds the game logic
 * object from a template, and the main menu controller, which sets a canvas group's alpha and
 * input flags by menu state. The first test writes its template to a temporary data directory,
 * loads two scenes from text and runs frames after each. The second calls the controller directly
 * and runs no frames, so each switch has to take effect at once.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/CoreComponents.h"
#include "core/MainMenuController.h"
#include "platform/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "support/TestSupport.h"

namespace {

TEST(LogicLoader, MakesOneGameLogicObjectWhicheverSceneComesFirst) {
    testing_support::TempDir data;
    std::filesystem::create_directories(data.path() / "templates");
    // The unnamed stream closes at the end of this statement, so the template is complete on disk
    // before a scene asks for it.
    std::ofstream(data.path() / "templates/global.json") << R"({"name": "made", "components": []})";
    const char* loader =
        R"({"name": "loader", "components": [{"type": "LogicLoader",
           "templateGamelogic": "templates/global.json"}]})";
    engine::EngineConfig config;
    config.dataDir = data.path();
    testing_support::TestEngine t(config);
    game::RegisterCoreComponents(t.engine().components());
    t.engine().loader().InstantiateText(loader, "first");
    t.Frames(1);
    t.engine().loader().InstantiateText(loader, "second");
    t.Frames(2);
    int globals = 0;
    // The template calls itself "made", yet its object is counted under "global", the name of the
    // template file.
    for (engine::SceneObject* o : t.world().objects())
        globals += o->name() == "global";
    EXPECT_EQ(globals, 1);
    EXPECT_TRUE(t.world().Find("global")->keepOnLoad());
    EXPECT_EQ(t.world().Find("loader"), nullptr);  // the loaders remove themselves
}

TEST(MainMenuController, ShowsTheDogListOnlyInTheSelectionState) {
    testing_support::TestEngine t;
    auto& group = t.world().CreateObject("list").AddComponent<engine::CanvasGroup>();
    auto& menu = t.world().CreateObject("menu").AddComponent<game::MainMenuController>();
    menu._selectionGroup.target = group.object().handle();
    EXPECT_EQ(menu.state(), game::MenuState::None);
    menu.SwitchState(game::MenuState::DogSelection);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);
    menu.SwitchState(game::MenuState::None);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.interactable || group.blocksRaycasts);
    // Neither state sets 0.5, so a repeated switch that wrote alpha again would show.
    group.alpha = 0.5f;
    menu.SwitchState(game::MenuState::None);  // already there: nothing changes
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(menu.SelectionContainer(), &group.object().transform());
}

}  // namespace
