/*
 * Tests the text format of the savegame, one line per section, and the two components that read
 * and write a section of their own. The first tests use recording owners in place of real
 * components, so they see exactly which lines were handed over and with which version. The last
 * two go the other way and pass single lines to real Progress and Map components.
 */
#include <gtest/gtest.h>

#include "core/Map.h"
#include "core/Progress.h"
#include "core/Savegame.h"
#include "support/TestSupport.h"

namespace {

using game::savegame::Read;

// An owner that records what it was handed.
class Line final : public game::SaveLineOwner {
  public:
    explicit Line(std::string text = {}) : text_(std::move(text)) {}
    std::string GetSaveData() const override { return text_; }
    bool SetSaveData(int version, std::string_view in, std::string& error) override {
        read = std::string(in);
        versionSeen = version;
        if (in == "bad") {
            error = "bad field";
            return false;
        }
        return true;
    }
    // Empty means no line was handed over, which differs from being handed an empty line, as
    // userDeco can be.
    std::optional<std::string> read;
    int versionSeen = -1;

  private:
    std::string text_;
};

struct Owners {
    Line progress{"1|2|3|0|0|0|0|0"}, items{"0|"}, map{"11|"}, gifts{"easter|2025"},
        deko{"easter|2025"}, userDeco{""};
    // The order here is the order of the lines in the file. The pointers lead into this struct, so
    // it must outlive the call they are passed to.
    game::SavegameOwners get() { return {&progress, &items, &map, &gifts, &deko, &userDeco}; }
};

TEST(Savegame, ComposeWritesEightLinesWithoutTrailingBreak) {
    Owners o;
    const std::string text = game::savegame::Compose(o.get(), 93.5f);
    // The lines are the version, six sections and the play time. The empty userDeco still takes
    // its own line, without which the play time would slide into its place.
    EXPECT_EQ(text, "8\n1|2|3|0|0|0|0|0\n0|\n11|\neaster|2025\neaster|2025\n\n93.5");
}

TEST(Savegame, EachVersionReadsItsSections) {
    struct Case {
        const char* text;
        int sectionsRead;  // of progress, items, map, gifts, deko, userDeco
        bool playTime;
    };
    // Version 1 has two sections, 3 adds the map, 6 the gifts and deko, 7 the userDeco and 8 the
    // play time. Versions above 8, zero and negative ones are read with the full set of lines.
    const Case cases[] = {
        {"1\np\ni", 2, false},
        {"3\np\ni\nm", 3, false},
        {"6\np\ni\nm\ng\nd", 5, false},
        {"7\np\ni\nm\ng\nd\nu", 6, false},
        {"8\np\ni\nm\ng\nd\nu\n12.5", 6, true},
        {"9\np\ni\nm\ng\nd\nu\n12.5", 6, true},
        {"0\np\ni\nm\ng\nd\nu\n12.5", 6, true},
        {"-4\np\ni\nm\ng\nd\nu\n12.5", 6, true},
    };
    for (const Case& c : cases) {
        Owners o;
        const auto r = Read(c.text, o.get());
        ASSERT_TRUE(r.ok) << c.text << ": " << r.error;
        // This must follow the file order, because the check takes the first sectionsRead entries
        // as read and the rest as untouched.
        Line* lines[] = {&o.progress, &o.items, &o.map, &o.gifts, &o.deko, &o.userDeco};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(lines[i]->read.has_value(), i < c.sectionsRead) << c.text << " line " << i;
        EXPECT_EQ(o.progress.versionSeen, r.version);
        EXPECT_EQ(r.playTime.has_value(), c.playTime) << c.text;
        if (c.playTime) {
            EXPECT_FLOAT_EQ(*r.playTime, 12.5f);
        }
    }
}

TEST(Savegame, FaultsStopReadingAndKeepWhatWasRead) {
    struct Case {
        const char* text;
        const char* errorFragment;
        bool itemsRead;
    };
    // Reading does not roll back: after a fault further down, items keeps the line it was given.
    // The error text names the section that failed.
    const Case cases[] = {
        {"", "version", false},
        {"eight\np\ni", "version", false},
        {"8\np\nbad\nm\ng\nd\nu\n1", "Items", true},
        {"8\np\ni\nm", "special gifts", true},
        {"8\np\ni\nm\ng\nd\nu\nlong", "play time", true},
        {"8\np\ni\nm\ng\nd\nu", "play time line is missing", true},
        {"2\np", "Items line is missing", false},
    };
    for (const Case& c : cases) {
        Owners o;
        const auto r = Read(c.text, o.get());
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << c.text << ": " << r.error;
        EXPECT_EQ(o.items.read.has_value(), c.itemsRead) << c.text;
    }
}

TEST(Savegame, NumbersAndPlayTime) {
    using game::savegame::FormatFloat;
    using game::savegame::ParseInt;
    // Spaces around the number are accepted, but not inside it, and a number too large for an int
    // gives no value.
    EXPECT_EQ(ParseInt("-12"), -12);
    EXPECT_EQ(ParseInt(" 7 "), 7);
    for (const char* bad : {"", "1.5", "x", "99999999999", "--1", "1 2"})
        EXPECT_FALSE(ParseInt(bad).has_value()) << bad;
    EXPECT_EQ(FormatFloat(2.0f), "2");
    EXPECT_EQ(FormatFloat(93.5f), "93.5");
    // Seven significant digits are kept, so 12345678 is written as 1.234568E+07 and comes back as
    // 12345680.
    EXPECT_EQ(FormatFloat(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(FormatFloat(12345678.0f), "1.234568E+07");
    EXPECT_FLOAT_EQ(*game::savegame::ParseFloat("1.234568E+07"), 12345680.0f);
    EXPECT_FALSE(game::savegame::ParseFloat("nan").has_value());
}

// Members are initialised in the order they are declared, so the engine must stay first, then the
// object, then its components. The world owns all three, and the fixture only holds references.
class Sections : public ::testing::Test {
  protected:
    testing_support::TestEngine t;
    engine::SceneObject& holder = t.world().CreateObject("global");
    game::Progress& progress = holder.AddComponent<game::Progress>();
    game::Map& map = holder.AddComponent<game::Map>();
    std::string error;
};

TEST_F(Sections, ProgressLineRoundTripsAndShortLinesKeepTheNeeds) {
    // The fields are XP, gifts collected, gifts waiting and the five needs. Loading also sets
    // visibleXp, so the bar does not run up from 0.
    ASSERT_TRUE(progress.SetSaveData(8, "35|2|1|0|12|4|0|7", error)) << error;
    EXPECT_EQ(progress.xp, 35);
    EXPECT_FLOAT_EQ(progress.visibleXp, 35);
    EXPECT_EQ(progress.numGiftsCollected, 2);
    EXPECT_EQ(progress.giftOutstanding, 1);
    EXPECT_EQ(progress.needs[1], 12);
    EXPECT_EQ(progress.needs[4], 7);
    EXPECT_EQ(progress.GetSaveData(), "35|2|1|0|12|4|0|7");

    // Three fields are the minimum. The needs are absent here and keep 0, 12, 4, 0 and 7 from the
    // line before.
    ASSERT_TRUE(progress.SetSaveData(1, "40|3|2", error)) << error;
    EXPECT_EQ(progress.GetSaveData(), "40|3|2|0|12|4|0|7");

    ASSERT_TRUE(progress.SetSaveData(8, "0|0|9", error));  // at most three gifts wait
    EXPECT_EQ(progress.giftOutstanding, 3);

    for (const char* bad : {"", "1|2", "1|x|3", "1|2|3|4|five"})
        EXPECT_FALSE(progress.SetSaveData(8, bad, error)) << bad;
}

TEST_F(Sections, MapLineListsEverySlotWithTrailingSeparator) {
    EXPECT_EQ(map.GetSaveData(), "11|0|0|0|0|0|0|0|0|0|0|0|");
    // The first number tells how many slots follow. Slots beyond that count keep their value,
    // which is why the third stays 1 after the two-slot line below.
    ASSERT_TRUE(map.SetSaveData(8, "3|0|1|1|", error)) << error;
    EXPECT_EQ(map.GetSaveData(), "11|0|1|1|0|0|0|0|0|0|0|0|");
    ASSERT_TRUE(map.SetSaveData(8, "2|1|7|", error)) << error;  // only 1 counts as available
    EXPECT_EQ(map.GetSaveData(), "11|1|0|1|0|0|0|0|0|0|0|0|");
    // Refused are a count larger than the slots given and a count above the eleven that exist,
    // besides fields that are not numbers.
    for (const char* bad : {"", "x|", "3|1|", "2|1|y|", "12|0|0|0|0|0|0|0|0|0|0|0|0|"})
        EXPECT_FALSE(map.SetSaveData(8, bad, error)) << bad;
}

}  // namespace
