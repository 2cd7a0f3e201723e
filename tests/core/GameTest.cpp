/*
 * Runs the whole game controller through its savegame, minigame switches, keys, seasons and focus.
 * Most tests follow one pattern: Boot, prepare files or components, run the first frame, in which
 * the game loads or creates its savegame, then act and compare. Results are read from the
 * services, from the saved text split into lines, from the log and from the trace, which counts
 * saves and sounds. Frame counts are in steps of 1/60 s, so the 0.5 s overlay fade takes about 30
 * of them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/CoreFixture.h"
#include "core/Help.h"
#include "core/Map.h"
#include "core/Progress.h"
#include "core/ScreenOverlay.h"
#include "core/UiHelpers.h"
#include "dog/Dog.h"
#include "gui/FocusManager.h"
#include "gui/FocusReceiver.h"
#include "items/Items.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "platform/image/TextureCache.h"
#include "platform/image/TextureIo.h"
#include "platform/ui/Button.h"

using core_test::GameFixture;
using core_test::MinigameCounts;
using game::Game;
using game::Minigames;

namespace {

// Splits at each line feed. The piece after the last one is always added, even when empty, so the
// result has at least one entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
        out.push_back(text.substr(start, at - start));
    out.push_back(text.substr(start));
    return out;
}

// A map line starts with the number of slots, 11, followed by one flag for each. Here six flags
// are set.
constexpr const char* kSixSlots = "11|0|1|0|1|1|0|1|1|1|0|0|";
constexpr const char* kNoSlots = "11|0|0|0|0|0|0|0|0|0|0|0|";

// The save has eight lines: the version first, progress at index 1, inventory at 2, map at 3,
// season at 4 and play time at 7. The first frame saves before any room is listed; the save after
// 60 frames has all six and leaves the first file as the backup.
TEST_F(GameFixture, NewGameWritesAFileAtOnceAndTheNextSaveListsTheSixRooms) {
    Boot();
    t->Frames(1);
    ASSERT_TRUE(savegame().loadFinished());
    const std::string bytes = ReadSaveBytes();
    ASSERT_GE(bytes.size(), 2u);
    // The bytes FF FE mark UTF-16LE. The cast is needed because a plain char may be signed and
    // would then never equal 0xFF.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
    std::vector<std::string> first = Lines(ReadSave());
    ASSERT_EQ(first.size(), 8u) << ReadSave();
    EXPECT_EQ(first[0], "8");
    EXPECT_EQ(first[2], "1|toy_bone|2|");
    EXPECT_EQ(first[3], kNoSlots);
    EXPECT_EQ(first[4], "easter|2025");
    EXPECT_EQ(ReadSave().find('\r'), std::string::npos);

    t->Frames(59);
    savegame().Save();
    const std::vector<std::string> second = Lines(ReadSave());
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second[3], kSixSlots);
    EXPECT_NEAR(std::stof(second[7]), 1.0f, 1e-3);  // 60 frames of 1/60 s
    // The file replaced by the save stays beside it as the backup.
    EXPECT_EQ(Lines(engine::files::ReadUtf16Text(t->saveDir() / "save.txt.bak").data)[3], kNoSlots);
    EXPECT_EQ(trace.Count("save"), 2);
}

// Version 1 has only progress and inventory, so the map gets the six default rooms. In the version
// 6 file the first and last slots are set; they are kept and the six are added, giving eight set
// flags. Version 9 is above the current version, is read with its play time of 42.5 s, and is
// written back as 8.
TEST_F(GameFixture, OldVersionsAreReadByTheirTableAndRewrittenAsVersionEight) {
    struct Case {
        const char* file;
        const char* progressAfter;
        const char* mapAfter;
        float playTime;
    };
    const Case cases[] = {
        {"1\n35|2|1|0|12|4|0|7\n1|toy_bone|3|", "35|2|1|0|12|4|0|7", kSixSlots, 0},
        {"6\n5|1|0|0|1|2|3|4\n0|\n11|1|0|0|0|0|0|0|0|0|0|1|\neaster|2025\neaster|2025",
         "5|1|0|0|1|2|3|4", "11|1|1|0|1|1|0|1|1|1|0|1|", 0},
        {"9\n1|0|0|0|0|0|0|0\n0|\n11|0|0|0|0|0|0|0|0|0|0|0|\neaster|2025\neaster|2025\n\n42.5",
         "1|0|0|0|0|0|0|0", kSixSlots, 42.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Boot();
        WriteSave(c.file);
        t->Frames(1);
        ASSERT_TRUE(savegame().loadFinished());
        // The first frame adds its own 1/60 s to the loaded time.
        EXPECT_NEAR(playTime().seconds(), c.playTime + 1.0f / 60, 1e-3);
        savegame().Save();
        const std::vector<std::string> lines = Lines(ReadSave());
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[0], "8");
        EXPECT_EQ(lines[1], c.progressAfter);
        EXPECT_EQ(lines[3], c.mapAfter);
        t.reset();
    }
    // The version-1 file's inventory went through the catalogue.
    Boot();
    WriteSave("1\n35|2|1|0|12|4|0|7\n1|toy_bone|3|");
    t->Frames(1);
    ASSERT_NE(Game::GetItems(), nullptr);
    EXPECT_EQ(Game::GetItems()->GetSaveData(), "1|toy_bone|3|");
}

// The first file has a letter in its progress, the second no number as its version, and the last
// two too few progress fields. In the third case the backup is damaged as well, so both files are
// kept aside and a new game starts. The last backup is an old version 6 file, which is still good
// enough to go on from.
TEST_F(GameFixture, DamagedFileIsKeptAsideAndTheGameGoesOnFromTheBackupElseAsANewGame) {
    struct Case {
        const char* damaged;
        const char* backup;  // none when empty
        bool backupReads;
        const char* progressAfter;
        const char* logged;
    };
    const Case cases[] = {
        {"8\n35|x|1\n0|\n11|\n\n\n\n1", "", false, "0|0|0|0|0|0|0|0", "a new game starts"},
        {"nine\n1", "", false, "0|0|0|0|0|0|0|0", "a new game starts"},
        {"8\n1|2|3", "8\n1|two", false, "0|0|0|0|0|0|0|0", "its backup is damaged too"},
        {"8\n1|2|3", "6\n5|1|0|0|1|2|3|4\n0|\n11|0|0|0|0|0|0|0|0|0|0|0|\neaster|2025\neaster|2025",
         true, "5|1|0|0|1|2|3|4", "the game goes on from the backup"},
    };
    // Collects the contents of the files set aside for one name. The prefix includes ".damaged-",
    // so asking for save.txt does not also match the copies of save.txt.bak.
    const auto keptAside = [&](const std::string& name) {
        std::vector<std::string> bytes;
        for (const auto& entry : std::filesystem::directory_iterator(t->saveDir()))
            if (entry.path().filename().string().starts_with(name + ".damaged-"))
                bytes.push_back(engine::files::ReadAll(entry.path()).data);
        return bytes;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        engine::ScopedLogCapture log;
        Boot();
        WriteSave(c.damaged);
        const std::filesystem::path backup = t->saveDir() / "save.txt.bak";
        if (*c.backup) {
            ASSERT_TRUE(engine::files::WriteUtf16Text(backup, c.backup));
        }
        // Both files are read before the first frame, because loading moves damaged ones aside.
        const std::string damaged = ReadSaveBytes();
        const std::string backupBytes = engine::files::ReadAll(backup).data;
        t->Frames(1);
        EXPECT_TRUE(savegame().loadFinished());
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error));
        // The damaged bytes stay in the save folder, whatever the game does next.
        EXPECT_EQ(keptAside("save.txt"), std::vector<std::string>{damaged});
        if (*c.backup && !c.backupReads) {
            EXPECT_EQ(keptAside("save.txt.bak"), std::vector<std::string>{backupBytes});
        }
        ASSERT_TRUE(savegame().Save());
        const std::vector<std::string> lines = Lines(ReadSave());
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[1], c.progressAfter);
        EXPECT_EQ(lines[3], kSixSlots);
        EXPECT_EQ(switcher().minigameID(), Minigames::MinigameStd);
        t.reset();
    }
}

// A lost savegame is logged as a warning, where a damaged one is an error. Equal backup bytes at
// the end show that neither loading nor the save that followed replaced the backup.
TEST_F(GameFixture, AMissingSavegameBesideItsBackupGoesOnFromTheBackup) {
    engine::ScopedLogCapture log;
    Boot();
    const std::filesystem::path backup = t->saveDir() / "save.txt.bak";
    ASSERT_TRUE(engine::files::WriteUtf16Text(
        backup, "8\n5|1|0|0|1|2|3|4\n1|toy_bone|1|\n11|0|0|0|0|0|0|0|0|0|0|0|\n\n\n\n7"));
    const std::string backupBytes = engine::files::ReadAll(backup).data;
    t->Frames(1);
    EXPECT_TRUE(log.Contains("the game goes on from the backup", engine::LogLevel::Warning));
    ASSERT_TRUE(savegame().Save());
    EXPECT_EQ(Lines(ReadSave())[1], "5|1|0|0|1|2|3|4");
    // The backup stays the backup of that game, not of a new one.
    EXPECT_EQ(engine::files::ReadAll(backup).data, backupBytes);
}

// Sleep and Std both belong to scene 0, so the switch needs no loading: the old minigame is
// removed, the new one stands at spot and the overlay stays clear. Readiness asked for
// MinigameUndef is also true then, although Undef is not the active minigame.
TEST_F(GameFixture, SwitchWithinTheSceneSettlesAtOnceWithoutFadeOrSave) {
    Boot("MinigameStd");
    t->Frames(1);
    ASSERT_EQ(switcher().minigameID(), Minigames::MinigameStd);
    t->Frames(60);  // the overlay has faded away
    const int saves = trace.Count("save");
    auto& counts = t->engine().Service<MinigameCounts>();

    switcher().SetMinigame(Minigames::MinigameStd);  // already active: nothing at all
    EXPECT_EQ(counts.deInits, 0);

    switcher().SetMinigame(Minigames::MinigameSleep);
    EXPECT_EQ(switcher().minigameID(), Minigames::MinigameSleep);
    EXPECT_EQ(switcher().GetLastMinigame(), Minigames::MinigameStd);
    EXPECT_EQ(counts.deInits, 1);
    EXPECT_FALSE(switcher().waitForLoadLevel());
    EXPECT_LE(Game::GetScreenOverlay()->GetAlpha(), 0);
    const engine::Vec3 placed = switcher().activeMinigameObject()->transform().position();
    EXPECT_FLOAT_EQ(placed.z, 2);  // moved to "spot"
    t->Frames(5);
    EXPECT_EQ(trace.Count("save"), saves);
    EXPECT_TRUE(switcher().IsMinigameReady(Minigames::MinigameSleep));
    EXPECT_TRUE(switcher().IsMinigameReady(Minigames::MinigameUndef));
    EXPECT_FALSE(switcher().IsMinigameReady(Minigames::MinigameStd));
}

// The new minigame is chosen at once but stays inactive while the overlay darkens. Once it is
// opaque, the next frame saves while scene 0 is still there, and the frame after brings scene 1
// and activates the minigame. It counts as ready only after that, here checked when the overlay
// has cleared.
TEST_F(GameFixture, SwitchToAnotherSceneSavesOnceWhenTheOverlayIsOpaque) {
    Boot("MinigameStd");
    t->Frames(60);
    const int saves = trace.Count("save");
    switcher().SetMinigame(Minigames::MinigameWash);
    EXPECT_TRUE(switcher().waitForLoadLevel());
    EXPECT_FALSE(switcher().activeMinigameObject()->activeSelf());
    auto* overlay = Game::GetScreenOverlay();
    int framesToOpaque = 0;
    // The limit of 100 frames ends the loop if the overlay never becomes opaque.
    while (overlay->GetAlpha() <= 0.999f && framesToOpaque < 100) {
        EXPECT_EQ(trace.Count("save"), saves);
        t->Frames(1);
        ++framesToOpaque;
        EXPECT_FALSE(switcher().IsMinigameReady(Minigames::MinigameWash));
    }
    EXPECT_EQ(t->engine().scenes().activeSceneIndex(), 0);
    t->Frames(1);  // saved in this frame's update; the scene file is read meanwhile
    EXPECT_EQ(trace.Count("save"), saves + 1);
    EXPECT_EQ(t->engine().scenes().activeSceneIndex(), 0) << "the black screen stays a frame";
    EXPECT_FALSE(switcher().activeMinigameObject()->activeSelf());
    t->Frames(1);  // and built at the end of the next
    EXPECT_EQ(t->engine().scenes().activeSceneIndex(), 1);
    EXPECT_TRUE(switcher().activeMinigameObject()->activeSelf());
    t->Frames(60);
    EXPECT_EQ(trace.Count("save"), saves + 1);
    EXPECT_LE(overlay->GetAlpha(), 0);
    EXPECT_TRUE(switcher().IsMinigameReady(Minigames::MinigameWash));
}

// With no minigame active, GetMinigame is null and the id reads MinigameCommingSoon rather than
// the requested MinigameUndef.
TEST_F(GameFixture, UndefinedMinigameLeavesNoneActive) {
    Boot("MinigameStd");
    t->Frames(1);
    engine::ScopedLogCapture log;
    switcher().SetMinigame(Minigames::MinigameUndef);
    EXPECT_TRUE(
        log.Contains("You tried to set an minigame thats not defined!", engine::LogLevel::Error));
    EXPECT_EQ(switcher().GetMinigame(), nullptr);
    EXPECT_EQ(switcher().minigameID(), Minigames::MinigameCommingSoon);
}

TEST_F(GameFixture, BackKeyClosesOverlaysFirstThenWalksTheChain) {
    Boot("MinigameWash");
    t->Frames(1);
    // Boot loaded scene 0, but the washing minigame belongs to scene 1, so the scene is loaded by
    // hand.
    t->engine().scenes().LoadSceneNow(1);
    t->Frames(60);
    ASSERT_EQ(switcher().minigameID(), Minigames::MinigameWash);

    game::Map::instance()->Show(true);
    // The map fades in 0.25 s, about 15 frames, so it is fully shown by now.
    t->Frames(30);
    ASSERT_TRUE(game::Map::instance()->IsVisible());
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(game::Map::instance()->show);
    EXPECT_EQ(switcher().minigameID(), Minigames::MinigameWash);
    t->Frames(30);

    game::Help::instance()->Show(true);
    t->Frames(30);
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(game::Help::instance()->show);
    EXPECT_EQ(switcher().minigameID(), Minigames::MinigameWash);
    t->Frames(30);

    PressKey(engine::Key::Escape);  // any other minigame goes to the care room
    EXPECT_EQ(switcher().minigameID(), Minigames::MinigameStd);
    // Going from scene 1 back to scene 0 takes a fade to black, the loading and a fade back, for
    // which 120 frames leave ample time. The step to the bedroom needs no such wait, as it stays
    // in scene 0.
    t->Frames(120);
    PressKey(engine::Key::Escape);  // the care room goes to bed
    EXPECT_EQ(switcher().minigameID(), Minigames::MinigameSleep);
    EXPECT_FALSE(t->engine().quitRequested());
    PressKey(engine::Key::Escape);  // and the bedroom quits
    EXPECT_TRUE(t->engine().quitRequested());
}

// The sleep template sets standardButtons to false, and the menu key follows that flag. An open
// map also locks the focus.
TEST_F(GameFixture, MenuKeyOpensTheMapOnlyWhereTheMinigameShowsItsButtons) {
    Boot("MinigameSleep");
    t->Frames(2);
    PressKey(engine::Key::Menu);
    EXPECT_FALSE(game::Map::instance()->show);  // the bedroom hides its buttons
    switcher().SetMinigame(Minigames::MinigameStd);
    PressKey(engine::Key::Menu);
    EXPECT_TRUE(game::Map::instance()->show);
    EXPECT_TRUE(game::FocusManager::IsLocked());
}

TEST_F(GameFixture, StartCoverFadesOneSecondAfterThePictureFrameRefresh) {
    Boot("MinigameSleep");
    engine::SceneObject& root = game->object();
    auto& cover = root.AddComponent<game::StartOverlay>();
    const std::string picture = "textures/overlay/cover.png";
    std::filesystem::create_directories(data.path() / "textures/overlay");
    ASSERT_TRUE(engine::WritePngFile(engine::Texture("cover", 64, 64), data.path() / picture));
    cover.texture = {picture};
    t->Frames(1);
    EXPECT_FALSE(
        Service<game::PictureFrame>().screenshotOutdated);  // refreshed by the scene-ready step
    // Together with the first frame these 50 make 0.85 s, still short of the second. The next 15
    // bring it to 1.1 s, past the start of the fade.
    t->Frames(50);
    EXPECT_FALSE(cover.fadeOut);
    t->Frames(15);
    EXPECT_TRUE(cover.fadeOut);
    EXPECT_TRUE(Service<engine::TextureCache>().Contains(picture));
    t->Frames(60);
    EXPECT_EQ(root.GetComponent<game::StartOverlay>(), nullptr);  // gone once faded
    EXPECT_FALSE(Service<engine::TextureCache>().Contains(picture)) << "its picture is kept";
}

// A season counts as active from its start date on and stays so in later years: Easter 2025 begins
// on 20 April and still holds on 1 January 2026, but not on 19 April 2025. Christmas begins on 1
// December. A season other than the configured one is inactive even while the configured one runs.
TEST_F(GameFixture, SeasonsFollowTheCalendar) {
    Boot();
    t->Frames(1);
    EXPECT_EQ(game::Calendar::EasterSunday(2024), (game::GameTime{2024, 3, 31}));
    EXPECT_EQ(game::Calendar::EasterSunday(2025), (game::GameTime{2025, 4, 20}));
    EXPECT_EQ(game::Calendar::EasterSunday(2019), (game::GameTime{2019, 4, 21}));
    struct Case {
        game::Season configured;
        int seasonYear;
        game::GameTime today;
        game::Season asked;
        bool active;
    };
    using S = game::Season;
    const Case cases[] = {
        {S::easter, 2025, {2025, 4, 19}, S::easter, false},
        {S::easter, 2025, {2025, 4, 20}, S::easter, true},
        {S::easter, 2025, {2025, 5, 1}, S::easter, true},
        {S::easter, 2025, {2025, 3, 30}, S::easter, false},
        {S::easter, 2025, {2026, 1, 1}, S::easter, true},
        {S::easter, 2025, {2024, 12, 31}, S::easter, false},
        {S::easter, 2025, {2025, 4, 20}, S::christmas, false},
        {S::christmas, 2024, {2024, 12, 1}, S::christmas, true},
        {S::christmas, 2024, {2024, 11, 30}, S::christmas, false},
        {S::christmas, 2024, {2025, 6, 1}, S::christmas, true},
        {S::halloween, 2024, {2000, 1, 1}, S::halloween, true},
    };
    for (const Case& c : cases) {
        game::Calendar& calendar = Service<game::Calendar>();
        std::string error;
        ASSERT_TRUE(calendar.Configure(c.configured, c.seasonYear, error)) << error;
        calendar.SetToday(c.today);
        EXPECT_EQ(calendar.IsSeasonActive(c.asked), c.active)
            << static_cast<int>(c.configured) << " " << c.today.ToString();
    }
    EXPECT_EQ(game::GameTime(2024, 3, 5).ToString(), "5.3.2024");
}

// Neither year is accepted, although the date set by Boot is an Easter Sunday. The error has to
// quote the year, and the game still starts its minigame and writes a save with an empty season.
TEST_F(GameFixture, ABadSeasonYearIsALoadErrorNamingItAndTheGamePlaysWithoutASeason) {
    for (const char* year : {"-4", "2147483647"}) {
        SCOPED_TRACE(year);
        seasonYear = year;
        engine::ScopedLogCapture log;
        Boot();
        t->Frames(2);
        EXPECT_TRUE(log.Contains("seasonYear " + std::string(year), engine::LogLevel::Error));
        EXPECT_FALSE(Service<game::Calendar>().IsSeasonActive(game::Season::easter));
        EXPECT_EQ(switcher().minigameID(), Minigames::MinigameStd);
        EXPECT_EQ(Lines(ReadSave())[4], "undef|0");  // a fresh season line of no season
        t.reset();
    }
}

TEST_F(GameFixture, TheDogTellsTheMinigameTheSwitchMadeActiveAndNoOtherOne) {
    withPuppy = true;
    Boot("MinigameStd");
    t->Frames(1);
    game::Dog* dog = Game::GetDog();
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(engine::SingleInstance<game::Dog>::Find(), dog);
    auto& heard = Service<MinigameCounts>().idleHeardBy;
    // Starting the game may already have made the dog idle, so the record begins anew here.
    heard.clear();
    dog->SetState(game::DogState::idle);
    switcher().SetMinigame(Minigames::MinigameSleep);  // the same scene: settles at once
    dog->SetState(game::DogState::idle);
    // With none active there is no listener left, and the idle call below must pass without being
    // recorded.
    switcher().SetMinigame(Minigames::MinigameUndef);  // none active
    EXPECT_EQ(engine::SingleInstance<game::DogEventListener>::Find(), nullptr);
    dog->SetState(game::DogState::idle);
    EXPECT_EQ(heard, (std::vector<Minigames>{Minigames::MinigameStd, Minigames::MinigameSleep}));
}

// 61 s is 1.0166 minutes and rounds to 1.02, while 90 s gives 1.5 without a trailing zero.
TEST_F(GameFixture, PlayTimeStringIsMinutesWithTwoDecimalsAtMost) {
    Boot();
    t->Frames(1);
    const std::pair<float, const char*> cases[] = {
        {0, "0"}, {90, "1.5"}, {60, "1"}, {61, "1.02"}, {3600, "60"}};
    for (const auto& [seconds, text] : cases) {
        playTime().Set(seconds);
        EXPECT_EQ(playTime().ToString(), text) << seconds;
    }
}

// Pause and loss of focus each save on their own, which gives two saves for the two events.
TEST_F(GameFixture, ApplicationEventsSave) {
    Boot();
    t->Frames(1);
    const int saves = trace.Count("save");
    t->engine().SendApplicationEvent(engine::AppEvent::Pause);
    t->engine().SendApplicationEvent(engine::AppEvent::FocusLost);
    t->Frames(1);
    EXPECT_EQ(trace.Count("save"), saves + 2);
}

}  // namespace

namespace {

// Counts a focus only when it was granted at Dog priority.
class Tapper : public engine::Component, public game::FocusReceiver {
    ENGINE_COMPONENT(Tapper)
  public:
    int acted = 0;
    void OnGetFocus() override {
        if (game::FocusManager::GetFocusPriority() == game::FocusPriority::Dog)
            ++acted;
    }
};

// The tapper asks first, yet the later request of the news system wins the frame and the tapper's
// is discarded, not postponed. The focus is free again after that frame, so the tapper must ask
// anew, and this time it gets it.
TEST_F(GameFixture, NewsHookSwallowsLowerRequestsOfItsFrame) {
    Boot();
    t->Frames(2);
    auto& tapper = t->world().CreateObject("tapper").AddComponent<Tapper>();
    game::FocusManager::RequestFocus(tapper.object(), game::FocusPriority::Dog);
    Game::OnNewsSystemRequestFocus();
    t->Frames(1);
    EXPECT_EQ(tapper.acted, 0);
    EXPECT_TRUE(game::FocusManager::IsFocusEmpty());  // the controller let go at once
    game::FocusManager::RequestFocus(tapper.object(), game::FocusPriority::Dog);
    t->Frames(1);
    EXPECT_EQ(tapper.acted, 1);
}

TEST_F(GameFixture, ClickSoundPlaysTheButtonSoundOnEveryClick) {
    Boot();
    Service<game::GameSounds>().buttonSound = {"audio/ui/button.wav"};
    t->Frames(2);
    auto& object = t->world().CreateObject("button");
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<game::ClickSound>();
    // Sounds started during the first frames are forgotten, so only the two clicks are counted.
    trace.sounds.clear();
    // No frame runs between adding ClickSound and this click, so the component must already be
    // listening to the button on its object.
    button.onClick.Invoke();
    button.onClick.Invoke();
    t->Frames(1);
    EXPECT_EQ(std::count_if(
                  trace.sounds.begin(), trace.sounds.end(),
                  [](const std::string& clip) { return clip.find("button") != std::string::npos; }),
              2);
}

}  // namespace
