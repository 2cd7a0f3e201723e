/*
 * Tests how XP turns into gifts, how the needs decide whether XP is awarded, and how the visible
 * bar and the play time follow. AddXP changes the totals and the need counters at once, while the
 * bar moves only in Step, so some tests call Step by hand with chosen times. The current minigame
 * matters: needs can withhold XP in MinigameStd, so tests that want plain awards switch to another
 * one first.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/Progress.h"

using game::Game;
using game::Minigames;
using game::XPType;

namespace {

class ProgressRules : public core_test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        t->Frames(1);
        progress = Game::GetProgress();
        ASSERT_NE(progress, nullptr);
    }
    // The clips started by the last call, once the audio has run a frame.
    std::vector<std::string> SoundsOf(const std::function<void()>& action) {
        // Sounds from earlier steps are dropped so that the result holds just what the action
        // caused.
        trace.sounds.clear();
        action();
        t->Frames(1);
        return trace.sounds;
    }
    static bool Has(const std::vector<std::string>& sounds, std::string_view fragment) {
        return std::any_of(sounds.begin(), sounds.end(), [&](const std::string& s) {
            return s.find(fragment) != std::string::npos;
        });
    }
    game::Progress* progress = nullptr;
};

TEST_F(ProgressRules, FullBarReleasesAGiftAndKeepsTheRemainder) {
    switcher().SetMinigameID(Minigames::MinigameDisco);
    // The first gift needs 100, so 120 releases one and leaves 20 towards the next, which needs
    // 150.
    const auto sounds = SoundsOf([&] { progress->AddXP(120, XPType::fun); });
    EXPECT_EQ(progress->giftOutstanding, 1);
    EXPECT_EQ(progress->xp, 20);
    EXPECT_EQ(progress->GetNeedeXpForNextGift(), 150);
    EXPECT_TRUE(Has(sounds, "bell")) << sounds.size();
    EXPECT_TRUE(Has(sounds, "xp"));
    EXPECT_EQ(progress->GetAndResetTrackXP(), 120);
    EXPECT_EQ(progress->GetAndResetTrackXP(), 0);

    // The bar held 20, so this makes 170, past the 150 needed, and releases the second gift. The
    // next award releases the third.
    progress->AddXP(150, XPType::fun);
    progress->AddXP(150, XPType::fun);
    EXPECT_EQ(progress->giftOutstanding, 3);
    progress->AddXP(400, XPType::fun);  // three wait already: the bar stays full
    EXPECT_EQ(progress->giftOutstanding, 3);
    EXPECT_EQ(progress->xp, 150);
}

TEST_F(ProgressRules, DemandedNeedWithholdsOtherXPInTheCareScene) {
    switcher().SetMinigameID(Minigames::MinigameStd);
    progress->needs[1] = 20;  // food at its maximum
    progress->needs[2] = 5;
    game::Progress::AddXPResult toy;
    // Each counter from 1 up grows by the amount given, except the one this XP serves, which drops
    // to 0. That is index 2 for fun, so 5 becomes 0, while food rises from 20 to 30 although the
    // XP itself is withheld.
    auto sounds = SoundsOf([&] { toy = progress->AddXP(10, XPType::fun); });
    EXPECT_FALSE(toy.awarded);
    EXPECT_EQ(toy.icon.path, "textures/hud/need_food.png");
    EXPECT_TRUE(Has(sounds, "need"));
    EXPECT_EQ(progress->xp, 0);
    EXPECT_EQ(progress->needs[1], 30);
    EXPECT_EQ(progress->needs[2], 0);
    EXPECT_EQ(progress->needs[3], 10);

    // Food meets the demand, so its counter clears. The others first grow by 10 and then lose a
    // quarter: 0 to 10 to 7, and 10 to 20 to 15.
    game::Progress::AddXPResult food = progress->AddXP(10, XPType::food);
    EXPECT_TRUE(food.awarded);
    EXPECT_EQ(food.icon.path, "textures/hud/ok_food.png");
    EXPECT_EQ(progress->xp, 10);
    EXPECT_EQ(progress->needs[1], 0);
    EXPECT_EQ(progress->needs[2], 7);   // floor(10 * 0.75)
    EXPECT_EQ(progress->needs[3], 15);  // floor(20 * 0.75)
}

TEST_F(ProgressRules, OutsideCareAndStrokingXPIsAlwaysAwarded) {
    switcher().SetMinigameID(Minigames::MinigameGarden);
    // This is above the 20 at which food withholds fun XP in the care scene, so the award below
    // depends on the minigame.
    progress->needs[1] = 25;
    const auto result = progress->AddXP(10, XPType::fun);
    EXPECT_TRUE(result.awarded);
    EXPECT_TRUE(result.icon.empty());
    EXPECT_EQ(progress->needs[1], 35);  // the counters still move
}

TEST_F(ProgressRules, UndefNeverServesAndZeroXPIsSilent) {
    switcher().SetMinigameID(Minigames::MinigameStd);
    progress->needs = {0, 19, 29, 39, 19};
    const auto sounds = SoundsOf([&] {
        const auto r = progress->AddXP(0, XPType::undef);
        EXPECT_TRUE(r.awarded);
    });
    EXPECT_FALSE(Has(sounds, "xp"));
    EXPECT_EQ(progress->needs[1], 19);
    // Undef serves no need, so all four counters rise by one and none is cleared; index 0 stays at
    // 0.
    progress->AddXP(1, XPType::undef);
    EXPECT_EQ(progress->needs, (std::array<int, 5>{0, 20, 30, 40, 20}));
}

TEST_F(ProgressRules, BarFollowsTheXPInTheAuthoredTime) {
    switcher().SetMinigameID(Minigames::MinigameDisco);
    progress->AddXP(60, XPType::fun);
    // Filling takes one second for the whole distance, so half a second shows 30 of 60.
    progress->Step(0.5f);
    EXPECT_NEAR(progress->visibleXp, 30, 1e-3);
    progress->Step(0.6f);  // never past the target
    EXPECT_FLOAT_EQ(progress->visibleXp, 60);
    progress->AddXP(50, XPType::fun);  // 110: a gift, 10 left, the bar clears
    EXPECT_LT(progress->barFillSpeed, 0);
    // The bar falls from 60 to 10 faster than it fills: at one second for the distance it would
    // still be at 35.
    progress->Step(0.5f);
    EXPECT_FLOAT_EQ(progress->visibleXp, 10);
}

TEST_F(ProgressRules, CollectingGiftsResetsThePlayTimeAtTheListedNumbers) {
    for (int n : {1, 19, 20, 25, 45, 50, 60, 100})
        EXPECT_TRUE(game::Progress::ResetsPlayTime(n)) << n;
    // The spacing changes with the number: 20 resets but 21 does not, and 45 does while 55 must
    // wait for 60.
    for (int n : {21, 22, 55, 51, 61})
        EXPECT_FALSE(game::Progress::ResetsPlayTime(n)) << n;

    progress->giftOutstanding = 2;
    // The first gift is a listed number, so collecting it must bring this down. The check allows
    // up to a second because SoundsOf also runs a frame.
    playTime().Set(300);
    const auto sounds = SoundsOf([&] { progress->OnGiftCollected(); });
    EXPECT_EQ(progress->numGiftsCollected, 1);
    EXPECT_EQ(progress->giftOutstanding, 1);
    EXPECT_TRUE(Has(sounds, "bell"));  // one still waits
    EXPECT_LT(playTime().seconds(), 1);
}

}  // namespace
