// The savegame's round trip for a 200-entry inventory as the game saves and loads: the text
// composed, the file replaced atomically keeping the one it replaces as the backup, then read
// back and parsed. Against the same file work by plain POSIX calls (see BM_PlainFileWriteRead);
// the ratio of the two is printed at the end of the run. Goal: savegame / plain <= 1.5.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BenchProgram.h"
#include "core/Map.h"
#include "core/Progress.h"
#include "core/Savegame.h"
#include "platform/Files.h"
#include "platform/PlayerFiles.h"
#include "platform/Strings.h"

namespace {

// Keeps its line word for word, ignores the version number and accepts whatever it is given, so
// the four owners made of it add next to no parsing of their own to the timed work.
class LineOf final : public game::SaveLineOwner {
  public:
    explicit LineOf(std::string line) : line_(std::move(line)) {}
    std::string GetSaveData() const override { return line_; }
    bool SetSaveData(int, std::string_view in, std::string&) override {
        line_ = std::string(in);
        return true;
    }

  private:
    std::string line_;
};

// Writes the entry count, then a name and an amount per entry, each closed by a bar. Amounts run
// from 1 to 7 and start over: Inventory(2) gives "2|item_0|1|item_1|2|".
std::string Inventory(int entries) {
    std::string line = std::to_string(entries) + "|";
    for (int i = 0; i < entries; ++i)
        line += "item_" + std::to_string(i) + "|" + std::to_string(i % 7 + 1) + "|";
    return line;
}

// The folder is created on the first call only; later calls return the stored path without looking
// at the disk.
std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / "pupteria_bench_core";
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

struct Owners {
    game::Progress progress;
    game::Map map;
    LineOf items{Inventory(200)}, gifts{"easter|2025"}, deko{"easter|2025"}, userDeco{""};
    // Hands out pointers to this object's own members, so the result must not outlive it. The
    // order is the one SavegameOwners expects, not that of the members above.
    game::SavegameOwners get() { return {&progress, &items, &map, &gifts, &deko, &userDeco}; }
};

// Every save changes the play time, as a game's saves do; an unchanged text is not written again.
float PlayTime(std::int64_t iteration) {
    return 93.5f + static_cast<float>(iteration % 2);
}

void BM_SavegameWriteRead(benchmark::State& state) {
    Owners owners;
    const auto path = Folder() / "savegame.txt";
    std::int64_t iteration = 0;
    for (auto _ : state) {
        const std::string text = game::savegame::Compose(owners.get(), PlayTime(iteration++));
        std::string error, backupWarning;
        if (!engine::player_files::ReplaceKeepingBackup(
                path, engine::text::Utf8ToUtf16Le(text, true), error, backupWarning)) {
            state.SkipWithError(error.c_str());
            break;
        }
        const engine::ReadResult read = engine::files::ReadUtf16Text(path);
        const auto outcome = game::savegame::Read(read.data, owners.get());
        benchmark::DoNotOptimize(outcome.ok);
    }
}
BENCHMARK(BM_SavegameWriteRead);

// A file replaced as durably as the game replaces its files: a temporary file in the same folder,
// written, flushed to the disk, renamed over the file, the folder flushed.
bool PlainReplace(const std::filesystem::path& path, const std::string& bytes) {
    const auto temp = path.parent_path() / engine::Concat({".", path.filename().string(), ".tmp"});
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
        ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0)
        return false;
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string PlainRead(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same file work with plain calls and no savegame text: the previous file read, the new bytes
// and then the previous ones (the backup) replaced durably, the file read back.
void BM_PlainFileWriteRead(benchmark::State& state) {
    Owners owners;
    const std::string bytes[2] = {
        engine::text::Utf8ToUtf16Le(game::savegame::Compose(owners.get(), PlayTime(0)), true),
        engine::text::Utf8ToUtf16Le(game::savegame::Compose(owners.get(), PlayTime(1)), true)};
    const auto path = Folder() / "plain.txt";
    const auto backup = Folder() / "plain.txt.bak";
    std::int64_t iteration = 0;
    for (auto _ : state) {
        const std::string previous = PlainRead(path);
        if (!PlainReplace(path, bytes[iteration++ % 2]) ||
            (!previous.empty() && !PlainReplace(backup, previous))) {
            state.SkipWithError("cannot write the plain file");
            break;
        }
        benchmark::DoNotOptimize(PlainRead(path).size());
    }
}
BENCHMARK(BM_PlainFileWriteRead);

}  // namespace

int main(int argc, char** argv) {
    bench::BenchProgram program(argc, argv);
    if (!program.Run())
        return 1;
    program.Ratio("savegame write and read / plain calls with the same durability",
                  "BM_SavegameWriteRead", "BM_PlainFileWriteRead", 1.5);
    std::filesystem::remove_all(Folder());
    return program.ExitStatus();
}
