/*
 * Checks the dancing game's rules: how hits fill the progress, when a full bar becomes a dance
 * move with XP, how a song starts and ends, and which song data is refused on reading. Apart from
 * one opening frame the tests call the game's Step() themselves, so time moves in exact steps and
 * no dog animation runs on its own. A typical test drops a song, waits for the dance state,
 * advances until a symbol nears its spot and taps there. The end of a move is reported by hand
 * through OnDanceFinished(), and song length and symbol types are written straight into the game's
 * fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "MinigameFixture.h"
#include "gui/GuiScaling.h"
#include "items/ItemData.h"
#include "minigames/disco/MinigameDisco.h"
#include "platform/JsonFields.h"

namespace game {
namespace {

using Xp = RecordingHost::Xp;
using XPType = MinigameHost::XPType;
using State = MinigameDisco::State;

// One beat a second, symbols two beats on their way; perfect within 0.06 s, good within 0.15 s,
// a hit within 0.3 s. No music: the test sets the song time itself.
constexpr const char* kDisco = R"({"name": "disco", "components": [
  {"type": "MinigameDisco", "id": "MinigameDisco", "idleAnimation": "idle",
   "sizeClickRect": 40, "offsetSymbolTarget": 0, "burstTime": 0.5,
   "xpPerfectMove": 6, "xpGoodMove": 4, "xpMove": 2, "symbols": [{}, {}],
   "songs": [{"id": "song", "beatTime": 1, "symbolMoveTime": 2, "lastSymbol": 1000,
              "symbols": [0, 0, 0, 0], "progressPerHit": 20, "progressPerGoodHit": 30,
              "progressPerPerfectHit": 40, "precessionNormal": 0.3, "precessionGood": 0.15,
              "precessionPerfect": 0.06}]},
  {"type": "AudioSource", "playOnAwake": false}]})";

// Smaller than the 0.06 s perfect window, so stepping towards a spot cannot jump over it: a hit
// made at the first step on or after the spot is still perfect.
constexpr float kDt = 0.05f;

// The song is looked up by songName, which has to match an "id" in the songs list; the item's own
// id is different on purpose here, "disco_song" against "song".
ItemDisco Song(const std::string& name) {
    ItemDisco item;
    item.id = "disco_" + name;
    item.songName = name;
    return item;
}

class DiscoTest : public ::testing::Test, protected MinigameFixture {
  protected:
    DiscoTest() : disco(&MakeMinigame<MinigameDisco>(kDisco)) { Frames(1); }

    // Drops the song and lets the zones slide in; the song then lasts `seconds`.
    void Dance(float seconds = 1000) {
        disco->OnItemDrop(song, kOffDog);
        // Bounded to 200 steps, 10 s of game time, so a game that never reaches the dance fails at
        // the ASSERT instead of hanging.
        for (int i = 0; i < 200 && disco->state != State::dance; ++i)
            Advance(kDt);
        ASSERT_EQ(disco->state, State::dance);
        // Written only after the dance has begun, because entering it without music leaves the
        // counter at 0 and the song would end with the next step.
        disco->songCounter = seconds;
    }
    // Game time and tap time have to move together, as Tap() is handed `now`. Tests that need both
    // should advance only through here.
    void Advance(float seconds) {
        disco->Step(seconds);
        now += seconds;
    }
    // Runs until the next symbol of `lane` is `early` seconds before its spot.
    void UntilSpot(int lane, float early = 0) {
        for (int i = 0; i < 400; ++i) {
            // A symbol's counter reaches 2, the symbolMoveTime, at its spot. The accepted range is
            // one step wide, so each symbol fits it once: with early = 0.25 it runs from 1.75 to
            // 1.80, and the 1e-4 absorbs rounding from the added steps. The check comes before the
            // step, so no time passes if a symbol is already there.
            for (const MovingDanceSymbol& s : disco->movingSymbols)
                if (s.lane == lane && s.counter >= 2 - early - 1e-4f &&
                    s.counter < 2 - early + kDt - 1e-4f)
                    return;
            Advance(kDt);
        }
        FAIL() << "no symbol reached lane " << lane;
    }
    // A tap in the middle of a lane's tap area, in touch space.
    engine::Vec2 LanePoint(int lane) const {
        // The rectangles are unscaled and count y from the top, touches are in pixels and count it
        // from the bottom. With a factor of 2 and a window 1000 high, a rectangle at (100, 400) of
        // 40 by 40 gives x = 120 * 2 = 240 and y = 1000 - 420 * 2 = 160.
        const engine::Rect& r = disco->clickRect[lane];
        const float f = disco->factor;
        return {(r.x + r.width / 2) * f, GuiScaling::windowHeight() - (r.y + r.height / 2) * f};
    }
    void Hit(int lane, float early = 0) {
        UntilSpot(lane, early);
        disco->Tap(LanePoint(lane), now);
    }
    // One entry for each of the four lanes. Symbols already on their way are not touched, so a
    // test that needs the new type at once also clears movingSymbols.
    void SetTypes(int type) { disco->actSong->symbols.assign(4, type); }

    MinigameDisco* disco;
    const ItemDisco song = Song("song");
    double now = 100;
};

TEST_F(DiscoTest, TheFirstHitAndASwitchOfTypeLeaveTheBarsEmpty) {
    Dance();
    Hit(0);
    // The first hit only chooses the type and earns nothing; the second, perfect one adds 40. A
    // hit of another type chooses again and throws that progress away.
    EXPECT_EQ(disco->actMove, 0);
    EXPECT_EQ(disco->progress, 0);
    Hit(1);
    EXPECT_EQ(disco->progress, 40);
    SetTypes(1);
    disco->movingSymbols.clear();
    Hit(2);
    EXPECT_EQ(disco->actMove, 1);
    EXPECT_EQ(disco->progress, 0);
    EXPECT_TRUE(host.xp.empty());
}

TEST_F(DiscoTest, AMoveNeedsEnoughHitsToPassAHundredAgainstTheLoss) {
    Dance();
    // Waves come a second apart, so 15 is lost between two hits. Without loss the fourth hit would
    // already reach 120; with it the fifth is needed, 90 - 15 + 40 = 115.
    disco->actSong->progressLossPerSecond = 15;
    for (int i = 0; i < 4; ++i)
        Hit(0);
    EXPECT_TRUE(host.xp.empty()) << disco->progress;  // 0, 25 + 40, 50 + 40 = 90 after losses
    Hit(0);
    EXPECT_EQ(host.xp, (std::vector<Xp>{{6, XPType::fun}}));
    EXPECT_TRUE(disco->moveActive);
    // A completed move clears the type, so the next hit is again a switch that earns no progress.
    EXPECT_EQ(disco->actMove, -1);
}

TEST_F(DiscoTest, TheGradeOfTheSequenceDecidesTheMovesXp) {
    struct Case {
        const char* name;
        bool oneNormal;
        bool gap;
        int xp;
    };
    const Case cases[] = {
        {"perfect only", false, false, 6},
        {"one normal hit", true, false, 4},
        {"a missed beat", false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.xp.clear();
        if (disco->state != State::dance)
            Dance();
        // Drops what the previous round left on its way, so each round begins with a fresh wave.
        disco->movingSymbols.clear();
        Hit(0);  // the switch to type 0
        Hit(0);
        if (c.gap) {
            // 30 steps are 1.5 s. The next wave reaches its spot after 1 s and is then 0.5 s late,
            // outside the 0.3 s window, so it counts as missed.
            for (int i = 0; i < 30; ++i)
                Advance(kDt);  // the next wave passes untapped
        }
        // 0.25 s early lies between the good limit of 0.15 and the hit limit of 0.3, so this is a
        // normal hit. One such hit lowers the move from 6 to 4 XP.
        Hit(0, c.oneNormal ? 0.25f : 0);
        // Weaker hits fill the bar more slowly, so the number of hits is left open; stopping at
        // the first XP keeps a second move from starting.
        for (int i = 0; i < 4 && host.xp.empty(); ++i)
            Hit(0);
        EXPECT_EQ(host.xp, (std::vector<Xp>{{c.xp, XPType::fun}}));
        // Only Step() runs here, so the end of the dance animation has to be reported by hand
        // before the next round.
        disco->OnDanceFinished();
    }
}

TEST_F(DiscoTest, TapsOutsideTheLanesOrWithoutASymbolAtTheSpotDoNothing) {
    Dance();
    UntilSpot(0, 1.0f);  // a second early: outside every window
    disco->Tap(LanePoint(0), now);
    EXPECT_EQ(disco->numSymbols, 0);
    UntilSpot(0);
    // Halfway between two lanes, and below at half the window height: both points miss the tap
    // areas while a symbol is exactly at its spot.
    const engine::Vec2 between = (LanePoint(0) + LanePoint(1)) * 0.5f;
    disco->Tap(between, now);
    disco->Tap({LanePoint(0).x, GuiScaling::windowHeight() * 0.5f}, now);
    EXPECT_EQ(disco->numSymbols, 0);
    EXPECT_EQ(disco->burstingSymbols.size(), 0u);
    // The same moment with a proper point does hit, which shows that the taps before failed by
    // their place and did not use up the symbol.
    disco->Tap(LanePoint(0), now);
    EXPECT_EQ(disco->numSymbols, 0);  // the hit was a switch, which starts the count afresh
    EXPECT_EQ(disco->actMove, 0);
    EXPECT_EQ(disco->burstingSymbols.size(), 1u);
}

TEST_F(DiscoTest, HitsStillCountWhileTheDogDancesAMove) {
    Dance();
    for (int i = 0; i < 4; ++i)
        Hit(0);
    ASSERT_TRUE(disco->moveActive);
    Advance(0.5f);
    EXPECT_GT(disco->moveFadeCounter, 0);
    // The move before has cleared the type, so the first of these hits chooses it and the second
    // brings the 40, all while moveActive is still set.
    Hit(0);
    Hit(0);
    EXPECT_EQ(disco->progress, 40);
    disco->OnDanceFinished();
    EXPECT_FALSE(disco->moveActive);
    EXPECT_EQ(disco->numMoves, 1);
}

TEST_F(DiscoTest, ASongRunsFromTheDropToTheEndAndBlocksDecorationMeanwhile) {
    EXPECT_EQ(disco->state, State::idle);  // the panel was shown in the first frame
    EXPECT_TRUE(disco->decoButtonActive);
    Dance(0.5f);
    EXPECT_FALSE(disco->decoButtonActive);
    EXPECT_FALSE(panel.shown);
    // The song is over after 0.5 s, but the game returns to idle only after the zones have left;
    // the loop allows 10 s for it.
    for (int i = 0; i < 200 && disco->state != State::idle; ++i)
        Advance(kDt);
    EXPECT_EQ(disco->state, State::idle);
    EXPECT_TRUE(panel.shown);
    EXPECT_TRUE(disco->decoButtonActive);
    EXPECT_EQ(disco->numActions, 1);
}

TEST_F(DiscoTest, ASongWithoutMusicEndsAtOnce) {
    // Dance() is not used, since it would overwrite the very counter this test looks at.
    disco->OnItemDrop(song, kOffDog);
    for (int i = 0; i < 200 && disco->state != State::dance; ++i)
        Advance(kDt);
    EXPECT_EQ(disco->songCounter, 0);
    Advance(kDt);
    EXPECT_EQ(disco->state, State::waitingForClickzonesFadeout);
    // The step that ends the song must not send a wave first.
    EXPECT_EQ(disco->numWaves, 0);
}

TEST_F(DiscoTest, AnItemWithAnUnknownSongOrAnotherItemStartsNoDance) {
    Advance(kDt);
    disco->OnItemDrop(Song("missing"), kOffDog);
    EXPECT_EQ(disco->state, State::idle);
    EXPECT_TRUE(panel.shown);
    ItemCostume hat;
    disco->OnItemDrop(hat, kOffDog);
    EXPECT_EQ(disco->state, State::idle);
}

TEST_F(DiscoTest, ASongWhoseTimingWasRefusedStartsNoDanceAndKeepsTheItem) {
    Advance(kDt);
    disco->songs.front().beatTime = 0;  // what a refused song reads as
    disco->OnItemDrop(song, kOffDog);
    EXPECT_EQ(disco->state, State::idle);
    EXPECT_TRUE(panel.shown);
    EXPECT_FALSE(disco->actSong);
}

TEST_F(DiscoTest, SongsWhoseWavesCannotBeTimedAreRefusedNamingTheSong) {
    struct Case {
        const char* song;
        const char* field;
    };
    // Each entry breaks one rule: beat and move times must be positive and the move time present,
    // symbols may not travel for less time than the hit window lasts, there must be one symbol
    // type per lane, and a type must exist in the symbol list. Type 5 fails because the record
    // below defines a single symbol, index 0.
    const Case cases[] = {
        {R"("id": "slow", "beatTime": 0, "symbolMoveTime": 2)", "beatTime"},
        {R"("id": "slow", "beatTime": -1, "symbolMoveTime": 2)", "beatTime"},
        {R"("id": "slow", "beatTime": 1, "symbolMoveTime": 0)", "symbolMoveTime"},
        {R"("id": "slow", "beatTime": 1)", "symbolMoveTime"},
        {R"("id": "slow", "beatTime": 1, "symbolMoveTime": 0.2, "precessionNormal": 0.3)",
         "symbolMoveTime"},
        {R"("id": "slow", "beatTime": 1, "symbolMoveTime": 2, "symbols": [0, 0])", "symbols"},
        {R"("id": "slow", "beatTime": 1, "symbolMoveTime": 2, "symbols": [0, 0, 0, 5])", "songs"},
    };
    for (const Case& c : cases) {
        MinigameDisco record;
        // The broken song follows a valid one, so the message has to name the right song and not
        // simply the first. The closing text ends the song, the list and the record.
        const std::string json =
            std::string(R"({"symbols": [{}], "songs": [{"id": "fine", "beatTime": 1, )"
                        R"("symbolMoveTime": 2}, {)") +
            c.song + "}]}";
        const engine::Result<void> read = engine::ReadJsonRecord(json, "disco.json", record);
        ASSERT_FALSE(read) << c.song;
        EXPECT_NE(read.error().message.find("'slow'"), std::string::npos) << read.error().message;
        EXPECT_NE(read.error().message.find(c.field), std::string::npos) << read.error().message;
    }
}

}  // namespace
}  // namespace game
