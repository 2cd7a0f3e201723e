/*
 * Checks the dated copy of the savegame: how its name is chosen, that its bytes match, and what
 * happens without a savegame. The naming takes a function that says which paths are taken, so it
 * is tested without a disk, while the copying runs in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "parents/FreshStart.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

namespace {

using game::FreshStart;

const engine::DateTime kDay{2027, 3, 4, 18, 30, 0};

TEST(FreshStart, TheBackupIsNamedAfterTheDayAndNeverReplacesAnother) {
    const std::filesystem::path savegame = "/save/savegame.txt";
    std::set<std::filesystem::path> taken;
    auto isTaken = [&](const std::filesystem::path& p) { return taken.count(p) > 0; };
    EXPECT_EQ(FreshStart::DatedBackupPath(savegame, kDay, isTaken),
              "/save/savegame-2027-03-04.txt");
    // With the plain name and -2 taken, the first free number is 3.
    taken.insert("/save/savegame-2027-03-04.txt");
    taken.insert("/save/savegame-2027-03-04-2.txt");
    EXPECT_EQ(FreshStart::DatedBackupPath(savegame, kDay, isTaken),
              "/save/savegame-2027-03-04-3.txt");
}

TEST(FreshStart, TheBackupHoldsTheSavegameByteForByte) {
    testing_support::TempDir dir;
    const std::filesystem::path savegame = dir.path() / "savegame.txt";
    // The length of 6 keeps the zero bytes, where a plain C string would end at the first. The
    // literal is split because the 8 would otherwise be read as part of the \xFE escape.
    const std::string bytes(
        "\xFF\xFE"
        "8\0\n\0",
        6);
    ASSERT_TRUE(engine::files::AtomicReplace(savegame, bytes));
    const auto first = FreshStart::KeepDatedBackup(savegame, kDay);
    ASSERT_TRUE(first) << first.error().message;
    const auto second = FreshStart::KeepDatedBackup(savegame, kDay);
    ASSERT_TRUE(second) << second.error().message;
    EXPECT_EQ(first->filename(), "savegame-2027-03-04.txt");
    EXPECT_EQ(second->filename(), "savegame-2027-03-04-2.txt");
    EXPECT_EQ(engine::files::ReadAll(*first).data, bytes);
    EXPECT_EQ(engine::files::ReadAll(savegame).data, bytes);
}

TEST(FreshStart, NoSavegameNoBackup) {
    testing_support::TempDir dir;
    const auto kept = FreshStart::KeepDatedBackup(dir.path() / "savegame.txt", kDay);
    ASSERT_FALSE(kept);
    EXPECT_NE(kept.error().message.find("cannot be read"), std::string::npos);
    // A failed backup leaves no empty or partial file behind.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
