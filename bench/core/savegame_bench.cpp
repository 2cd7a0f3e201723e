// The savegame's write and read for a 200-entry inventory, against writing and reading the same
// bytes with plain file calls that make the file as durable (see BM_PlainFileWriteRead); the ratio
// of the two is printed at the end of the run. Goal: savegame / plain <= 1.5.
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

namespace {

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

std::string Inventory(int entries) {
    std::string line = std::to_string(entries) + "|";
    for (int i = 0; i < entries; ++i)
        line += "item_" + std::to_string(i) + "|" + std::to_string(i % 7 + 1) + "|";
    return line;
}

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
    game::SavegameOwners get() { return {&progress, &items, &map, &gifts, &deko, &userDeco}; }
};

void BM_SavegameWriteRead(benchmark::State& state) {
    Owners owners;
    const auto path = Folder() / "savegame.txt";
    for (auto _ : state) {
        const std::string text = game::savegame::Compose(owners.get(), 93.5f);
        engine::files::WriteUtf16Text(path, text);
        const engine::ReadResult read = engine::files::ReadUtf16Text(path);
        const auto outcome = game::savegame::Read(read.data, owners.get());
        benchmark::DoNotOptimize(outcome.ok);
    }
}
BENCHMARK(BM_SavegameWriteRead);

// The same bytes with the same durability, by plain POSIX calls: a temporary file in the same
// folder, written, flushed to the disk, renamed over the file, the folder flushed; then read back.
void BM_PlainFileWriteRead(benchmark::State& state) {
    Owners owners;
    const std::string bytes =
        engine::text::Utf8ToUtf16Le(game::savegame::Compose(owners.get(), 93.5f), true);
    const auto path = Folder() / "plain.bin";
    const auto temp = Folder() / ".plain.bin.tmp";
    std::string back;
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool written =
            fd >= 0 &&
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
            state.SkipWithError("cannot write the plain file");
            break;
        }
        const int dir = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        std::ifstream in(path, std::ios::binary);
        back.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(back.size());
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
