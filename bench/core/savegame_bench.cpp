// The savegame's write and read for a 200-entry inventory, against writing and reading the same
// bytes with plain file calls; the ratio of the two is printed at the end of the run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/Map.h"
#include "core/Progress.h"
#include "core/Savegame.h"
#include "platform/Files.h"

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

void BM_SavegameWriteRead(benchmark::State& state) {
    Owners owners;
    const auto path = Folder() / "savegame.txt";
    for (auto _ : state) {
        // Compose and Read work on the same owners, so from the second iteration on the text is
        // made from what the previous Read left in them.
        const std::string text = game::savegame::Compose(owners.get(), 93.5f);
        engine::files::WriteUtf16Text(path, text);
        const engine::ReadResult read = engine::files::ReadUtf16Text(path);
        const auto outcome = game::savegame::Read(read.data, owners.get());
        benchmark::DoNotOptimize(outcome.ok);
    }
}
BENCHMARK(BM_SavegameWriteRead);

void BM_PlainFileWriteRead(benchmark::State& state) {
    Owners owners;
    // Composed and converted once, ahead of the loop, so that the loop pays for nothing but the
    // file calls.
    const std::string bytes =
        engine::text::Utf8ToUtf16Le(game::savegame::Compose(owners.get(), 93.5f), true);
    const auto path = Folder() / "plain.bin";
    for (auto _ : state) {
        {
            // The enclosing block closes the stream, which flushes the bytes to the file before it
            // is opened for reading.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        std::ifstream in(path, std::ios::binary);
        std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(back.size());
    }
}
BENCHMARK(BM_PlainFileWriteRead);

// Keeps each benchmark's time per iteration while printing as usual.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto game = reporter.times.find("BM_SavegameWriteRead");
    const auto plain = reporter.times.find("BM_PlainFileWriteRead");
    // A benchmark filter can leave either entry out, and then no ratio is printed.
    if (game != reporter.times.end() && plain != reporter.times.end() && plain->second > 0)
        std::printf("savegame / plain file calls: %.2f\n", game->second / plain->second);
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
