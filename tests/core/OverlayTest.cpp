/*
 * Tests what is laid over the game: the help picture, the start and fade cover, the HUD and the
 * map. The layout tests call the rectangle functions with plain numbers and need no engine. The
 * others boot a game through the Screen fixture, drive it with taps, keys or direct calls, then
 * run frames and read the state or the GUI draw list. Timing is counted in frames of 1/60 s, so
 * the frame counts belong to the fade times and must change with them.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/HUD.h"
#include "core/Help.h"
#include "core/LiteMap.h"
#include "core/Map.h"
#include "core/ScreenOverlay.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"
#include "platform/image/TextureIo.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponents.h"

using core_test::GameFixture;
using core_test::MinigameCounts;
using engine::Rect;
using game::Game;

namespace {

// The tolerance of a hundredth absorbs float rounding in widths such as 1365.333.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-2) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-2) << what;
}

// A square picture on 1280 by 720 gets side 720 and x = (1280 - 720) / 2 = 280. A 2:1 picture
// takes the full width, so its height is 640 and y = 40. On the portrait screen the shorter side
// is the width, which gives 768 and y = 128.
TEST(HelpPicture, FillsTheShorterSideWhenSquareElseTheWidth) {
    ExpectRect(game::Help::FitPicture(512, 512, 1280, 720), {280, 0, 720, 720}, "square");
    ExpectRect(game::Help::FitPicture(1024, 512, 1280, 720), {0, 40, 1280, 640}, "wide");
    ExpectRect(game::Help::FitPicture(1024, 1024, 768, 1024), {0, 128, 768, 768}, "portrait");
}

TEST(CoverPicture, CoversEveryScreenCentredUnstretchedKeepingTheMiddle) {
    struct Case {
        const char* what;
        float width, height, screenWidth, screenHeight;
    };
    // The start cover is square and keeps what matters in its middle 56 % both ways.
    for (const Case& c :
         {Case{"16:9", 2048, 2048, 1280, 720}, Case{"4:3", 2048, 2048, 1024, 768},
          Case{"9:16", 2048, 2048, 720, 1280}, Case{"3:4 portrait tablet", 2048, 2048, 768, 1024},
          Case{"wide picture on a tall screen", 1600, 900, 768, 1024},
          Case{"tiny fade picture", 16, 16, 1280, 720}}) {
        // A square cover on 1280 by 720 needs at least 1280 by 1280, which puts y at (720 - 1280)
        // / 2 = -280.
        const Rect r =
            game::ScreenOverlay::CoverRect(c.width, c.height, c.screenWidth, c.screenHeight);
        EXPECT_LE(r.x, 0.01f) << c.what;
        EXPECT_LE(r.y, 0.01f) << c.what;
        EXPECT_GE(r.x + r.width, c.screenWidth - 0.01f) << c.what;
        EXPECT_GE(r.y + r.height, c.screenHeight - 0.01f) << c.what;
        EXPECT_NEAR(r.width / r.height, c.width / c.height, 1e-3) << c.what << ": stretched";
        EXPECT_NEAR(r.x + r.width * 0.5f, c.screenWidth * 0.5f, 0.01f) << c.what;
        EXPECT_NEAR(r.y + r.height * 0.5f, c.screenHeight * 0.5f, 0.01f) << c.what;
        if (c.width == c.height) {
            // 0.22 is the border left on each side of the middle: (1 - 0.56) / 2. With side 1280
            // and y = -280 the middle starts at -280 + 281.6 = 1.6, just inside the screen, so a
            // noticeably larger cover would fail here.
            EXPECT_GE(r.x + r.width * 0.22f, -0.01f) << c.what << ": the middle is cut";
            EXPECT_GE(r.y + r.height * 0.22f, -0.01f) << c.what << ": the middle is cut";
        }
    }
}

// Styles carry the sizes and margins, so the numbers below can be worked out by hand without
// loading a skin.
TEST(HudLayout, ButtonsFromTheTopRightAndTheFramePieces) {
    game::HUD hud;
    hud.styleBtnHelp.fixedWidth = 80;
    hud.styleBtnHelp.fixedHeight = 80;
    hud.styleBtnHelp.margin.right = 200;
    hud.styleBtnHelp.margin.top = 12;
    hud.styleBtnDeco = hud.styleBtnHelp;
    hud.styleBtnDeco.margin.right = 106;
    hud.styleBtnMap = hud.styleBtnHelp;
    hud.styleBtnMap.margin.right = 12;
    hud.styleBtnInteraction.fixedWidth = 70;
    hud.styleBtnInteraction.fixedHeight = 60;
    hud.styleBtnInteraction.margin.right = 30;
    hud.styleBtnInteraction.margin.top = 20;
    // Each x is the screen width less the right margin and the button width: 1365.333 - 200 - 80 =
    // 1085.333 for help.
    hud.LayoutButtons(1365.333f);
    ExpectRect(hud.rectBtnLeft, {1085.333f, 12, 80, 80}, "help");
    ExpectRect(hud.rectBtnMiddle, {1179.333f, 12, 80, 80}, "deco");
    ExpectRect(hud.rectBtnRight, {1273.333f, 12, 80, 80}, "map");
    // Placed with the help button's width and its own margins and size.
    ExpectRect(hud.rectBtnInteraction, {1255.333f, 20, 70, 60}, "interaction");

    // Even indices are corners and odd ones edges, clockwise from the top left. The sizes differ
    // between corners, horizontal edges and vertical edges, so a mixed-up index gives a wrong
    // rectangle.
    std::array<engine::Vec2, 8> sizes{};
    for (std::size_t i = 0; i < 8; ++i)
        sizes[i] = i % 2 == 0 ? engine::Vec2{48, 48}
                              : (i == 1 || i == 5 ? engine::Vec2{16, 20} : engine::Vec2{24, 16});
    // At scale 0.5 a corner is 24 by 24, the top edge 10 high and the side edges 12 wide. Edges
    // stretch between the corners: 1280 - 2 * 24 = 1232 across and 720 - 2 * 24 = 672 down.
    hud.LayoutFrame(sizes, 0.5f, 1280, 720);
    const auto& r = hud.rectDecoFrame;
    ExpectRect(r[0], {0, 0, 24, 24}, "top left");
    ExpectRect(r[1], {24, 0, 1232, 10}, "top");
    ExpectRect(r[2], {1256, 0, 24, 24}, "top right");
    ExpectRect(r[3], {1268, 24, 12, 672}, "right");
    ExpectRect(r[4], {1256, 696, 24, 24}, "bottom right");
    ExpectRect(r[5], {24, 710, 1232, 10}, "bottom");
    ExpectRect(r[6], {0, 710, 24, 24}, "bottom left: its y uses the bottom piece's height");
    ExpectRect(r[7], {0, 24, 12, 672}, "left");
}

// Boots the care scene and keeps pointers to the three overlays. They are fetched after the boot,
// since the instances come from the running game, and a null one fails the fatal check, which
// keeps the test body from running.
class Screen : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot("MinigameStd");
        t->Frames(70);  // the start fade is over and the HUD buttons are in
        map = game::Map::instance();
        help = game::Help::instance();
        hud = game::HUD::instance();
        ASSERT_TRUE(map && help && hud);
    }
    // Takes a rectangle in scaled GUI units and presses its centre, multiplied by the scaling
    // factor because pointer events use window pixels. Press and release go into separate frames
    // so that the GUI sees both, and the frames after the release let the click take effect.
    void Tap(const Rect& scaled) {
        const engine::Vec2 p =
            (engine::Vec2{scaled.x, scaled.y} + engine::Vec2{scaled.width, scaled.height} * 0.5f) *
            game::GuiScaling::factor();
        t->input().Push(engine::PointerDown{0, p});
        t->Frames(1);
        t->input().Push(engine::PointerUp{0, p});
        t->Frames(3);
    }
    game::Map* map = nullptr;
    game::Help* help = nullptr;
    game::HUD* hud = nullptr;
};

TEST_F(Screen, HudMapButtonOpensTheMapUnlessAnOverlayIsOpen) {
    ASSERT_FLOAT_EQ(hud->alpha, 1);
    // Thirty frames are 0.5 s, twice the 0.25 s fade, so the help is fully open before the tap.
    help->Show(true);
    t->Frames(30);
    Tap(hud->GetRectMapButton());
    EXPECT_FALSE(map->show);  // help is open: the buttons are only pictures

    help->Show(false);
    t->Frames(30);
    Tap(hud->GetRectMapButton());
    EXPECT_TRUE(map->show);
    EXPECT_TRUE(game::FocusManager::IsLocked());
    EXPECT_TRUE(game::FocusManager::IsFocusEmpty());
}

TEST_F(Screen, HelpCloseButtonAppearsFromNineTenthsAndReleasesEveryFocus) {
    // Counts the close buttons in the last drawn frame by widget kind and texture name, so it
    // needs a frame run after each change.
    auto closeButtons = [&] {
        int n = 0;
        for (const auto& c : engine::GuiSystem::Current().drawList().commands())
            n += c.widget == engine::GuiWidget::Button && c.texture &&
                 c.texture->name().find("btn_close") != std::string::npos;
        return n;
    };
    help->SetTexture(std::make_shared<engine::Texture>("help", 512, 512));
    help->Show(true);
    t->Frames(13);  // 13 / 60 / 0.25 = 0.87
    EXPECT_LT(help->alpha, 0.9f);
    EXPECT_EQ(closeButtons(), 0);
    // 15 / 60 / 0.25 = 1, past the threshold of 0.9.
    t->Frames(2);
    EXPECT_GE(help->alpha, 0.9f);
    EXPECT_EQ(closeButtons(), 1);
    // The button is 80 square and 12 from the top and right edges, in the scaled units Tap
    // expects.
    const Rect close{game::GuiScaling::scaledWidth() - 80 - 12, 12, 80, 80};
    Tap(close);
    EXPECT_FALSE(help->show);
}

TEST_F(Screen, MapFadesBothWaysFromWhereItIs) {
    map->Show(true);
    t->Frames(6);  // fadeTime 0.25: 0.4
    EXPECT_NEAR(map->alpha, 0.4f, 1e-3);
    map->Show(false);
    // Three frames take off 3 / 60 / 0.25 = 0.2. The fade turns round at 0.4 and does not start
    // again from 1.
    t->Frames(3);
    EXPECT_NEAR(map->alpha, 0.2f, 1e-3);
    EXPECT_TRUE(map->IsVisible());
    PressKey(engine::Key::Escape);  // still fading out: the key only hides it again
    EXPECT_EQ(switcher().minigameID(), game::Minigames::MinigameStd);
    map->Show(true);
    t->Frames(2);
    // No frame runs before the check, so hiding must be immediate here, unlike Show(false), which
    // fades.
    map->QuickHide();
    EXPECT_FALSE(map->IsVisible());

    // A fade time of zero acts as one second, so there is no division by zero: 59 steps reach 59 /
    // 60 and the sixtieth reaches 1. This map is stepped by hand, apart from the one in the game.
    game::Map slow;
    slow.fadeTime = 0;
    slow.Show(true);
    for (int i = 0; i < 59; ++i)
        slow.Step(1.0f / 60);
    EXPECT_LT(slow.alpha, 1);
    slow.Step(1.0f / 60);
    EXPECT_NEAR(slow.alpha, 1, 1e-4);
}

TEST_F(Screen, HudDrawsTheProgressExceptInTheBedroom) {
    // A new game has no XP and needs 100 for its first gift, which makes this the text to look
    // for.
    auto counter = [] {
        return engine::GuiSystem::Current().drawList().FindText("0/100") != nullptr;
    };
    EXPECT_TRUE(counter());
    switcher().SetMinigame(game::Minigames::MinigameSleep);
    t->Frames(1);
    EXPECT_FALSE(counter());
}

TEST_F(Screen, RoomButtonHidesTheMapAndSwitches) {
    // The scene text below names a Button, so its type must be registered before loading.
    engine::RegisterUiComponents(t->engine().components());
    // Capturing starts before the load so that a complaint about the scene text or the onClick
    // target ends up in the log checked below.
    engine::ScopedLogCapture log;
    engine::SceneObject* object = t->engine().loader().InstantiateText(
        R"({"name": "room", "components": [
            {"type": "Button", "onClick": [
                {"target": "room", "component": "MapRoomButton", "method": "OnRoomChosen"}]},
            {"type": "MapRoomButton", "miniGame": "MinigameSleep"}]})",
        "room_button.json");
    ASSERT_NE(object, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    game::Map::instance()->Show(true);
    t->Frames(20);
    // Submitting directly runs the onClick list without needing a position on screen for a tap.
    engine::BaseEventData submit;
    button->OnSubmit(submit);
    EXPECT_FALSE(map->show);
    EXPECT_EQ(switcher().minigameID(), game::Minigames::MinigameSleep);
}

TEST_F(Screen, FadeOverlayTellsTheMinigameOnceWhenTransparent) {
    auto& counts = t->engine().Service<MinigameCounts>();
    EXPECT_EQ(counts.fadedIn, 1);  // the start fade
    ASSERT_FALSE(counts.fades.empty());
    EXPECT_FLOAT_EQ(counts.fades.back(), 1);
    auto* overlay = Game::GetScreenOverlay();
    // False ends with the overlay opaque, true with it clear. The minigame is told the opposite
    // value: 0 when the overlay's alpha is 1.
    overlay->FadeOut(false);
    t->Frames(40);
    EXPECT_FLOAT_EQ(overlay->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(counts.fades.back(), 0);
    overlay->FadeOut(true);
    t->Frames(40);
    // Going from 1 to 2 also shows that the fade to opaque in between was not reported as a fade
    // in.
    EXPECT_EQ(counts.fadedIn, 2);
}

}  // namespace

namespace {

TEST_F(Screen, HudButtonsClickWithTheButtonSound) {
    // The clip name must contain "button", because the count below picks it out from other sounds
    // the tap may start.
    Service<game::GameSounds>().buttonSound = {"audio/ui/button.wav"};
    const std::pair<const char*, Rect> buttons[] = {{"map", hud->GetRectMapButton()},
                                                    {"help", hud->rectBtnMiddle}};
    for (const auto& [name, rect] : buttons) {
        trace.sounds.clear();
        Tap(rect);
        EXPECT_EQ(std::count_if(trace.sounds.begin(), trace.sounds.end(),
                                [](const std::string& clip) {
                                    return clip.find("button") != std::string::npos;
                                }),
                  1)
            << name;
        EXPECT_TRUE(map->show || help->show) << name << " did not open its overlay";
        // An open overlay makes the HUD buttons mere pictures, so both are closed and given time
        // to fade before the next tap.
        map->Show(false);
        help->Show(false);
        t->Frames(30);
    }
}

TEST_F(Screen, HelpReadsItsPictureOnlyWhileShownAndLetsItGoOnceFaded) {
    const std::string path = "textures/help/MinigameTest.png";
    std::filesystem::create_directories(data.path() / "textures/help");
    // The cache reads from the data directory, so a real file is needed. Its 2:1 shape and width
    // of 1024 make it recognisable once loaded.
    ASSERT_TRUE(engine::WritePngFile(engine::Texture("help", 1024, 512), data.path() / path));
    auto& pictures = Service<engine::TextureCache>();
    // Only the path is handed over here; the picture is read when the help is shown.
    help->SetPicture({path});
    t->Frames(2);
    EXPECT_FALSE(pictures.Contains(path)) << "read before the help opens";
    help->Show(true);
    t->Frames(30);
    ASSERT_TRUE(help->texPicture);
    EXPECT_EQ(help->texPicture->width(), 1024);
    EXPECT_TRUE(pictures.Contains(path));
    // The picture is fitted to the window size in pixels, not to the scaled GUI size used for
    // taps.
    ExpectRect(help->rectHelp,
               game::Help::FitPicture(1024, 512, game::GuiScaling::windowWidth(),
                                      game::GuiScaling::windowHeight()),
               "the picture's place");
    help->Show(false);
    // Five frames are a third of the fade, so the picture is still partly visible and must stay
    // loaded.
    t->Frames(5);
    EXPECT_TRUE(help->texPicture) << "still fading out";
    t->Frames(30);
    EXPECT_FALSE(help->texPicture);
    EXPECT_FALSE(pictures.Contains(path)) << "kept after the help closed";
    help->Show(true);
    t->Frames(1);
    EXPECT_TRUE(help->texPicture) << "read again when the help opens again";
}

TEST_F(Screen, HelpIsDrawnInFrontOfTheProgressBar) {
    help->SetTexture(std::make_shared<engine::Texture>("help", 512, 512));
    help->Show(true);
    t->Frames(30);
    const auto& commands = engine::GuiSystem::Current().drawList().commands();
    // The command count stands for "not found", and the assertion after the search turns it into a
    // failure before it is used as an index.
    std::size_t helpAt = commands.size(), behind = 0;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].texture && commands[i].texture->name() == "help")
            helpAt = i;
    ASSERT_LT(helpAt, commands.size());
    // Back to front: everything drawn deeper (the progress bar) comes before the help picture.
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].depth > commands[helpAt].depth) {
            ++behind;
            EXPECT_LT(i, helpAt);
        }
    // Without this the loop could pass with nothing drawn behind the help.
    EXPECT_GT(behind, 0u);
    EXPECT_EQ(commands[helpAt].depth, 0);
}

}  // namespace
