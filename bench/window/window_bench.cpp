// A game scene's frame in a real window, as a benchmark program: the frame drawn as fast as it
// goes, 600 frames a repetition (with their 99th percentile and maximum), and the frame of the
// paced loop the game runs on a display without vertical sync (a sleep to 60 frames a second),
// then the size of a frame and the peak memory of the process. It takes the benchmark library's
// flags and --scene=NAME (default: the care room, "room", with the care minigame running in it).
// Run it on a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x720x24" ./bench_window --benchmark_repetitions=3
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchProgram.h"
#include "app/App.h"
#include "core/MinigameSwitcher.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"
#include "platform/render/RenderService.h"
#include "platform/ui/CanvasSystem.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 60;
constexpr int kPacedFrames = 120;
constexpr int kMeasuredFrames = 600;  // a repetition of the unpaced frame, for its percentile

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// What the process holds now and the most it has held, in MiB (VmRSS and VmHWM of
// /proc/self/status; 0 where there is none).
struct MemoryNow {
    double residentMiB = 0;
    double peakMiB = 0;
    double anonymousMiB = 0;  // heap and private mappings; the rest is mapped files
};

MemoryNow ReadMemory() {
    MemoryNow now;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return now;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            now.residentMiB = static_cast<double>(kib) / 1024.0;
        else if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            now.peakMiB = static_cast<double>(kib) / 1024.0;
        else if (std::sscanf(line, "RssAnon: %ld kB", &kib) == 1)
            now.anonymousMiB = static_cast<double>(kib) / 1024.0;
    }
    std::fclose(status);
    return now;
}

// The memory at the named steps of a run, to see which step costs it.
struct MemoryStage {
    std::string name;
    MemoryNow memory;
};

// The window and the game in it, made once for all the benchmarks of the run.
struct WindowGame {
    engine::SdlWindow* window = nullptr;
    std::unique_ptr<engine::Engine> engine;
    std::vector<MemoryStage> stages;
    void Note(std::string name) { stages.push_back({std::move(name), ReadMemory()}); }
};

std::unique_ptr<WindowGame> OpenGame(const std::string& scene, std::string& error) {
    auto opened = engine::SdlWindow::Open({1280, 720, "Pupteria bench", false, 0}, error);
    if (!opened)
        return nullptr;
    auto game = std::make_unique<WindowGame>();
    game->Note("the window open");
    game->window = opened.get();
    engine::EngineConfig config;
    config.dataDir = PUP_ASSETS_DIR;
    config.saveDir = std::filesystem::temp_directory_path() / "pupteria-bench-window";
    engine::EngineBackends backends;
    backends.video = std::move(opened);
    game->engine = std::make_unique<engine::Engine>(config, std::move(backends));
    engine::Engine& eng = *game->engine;
    eng.Service<engine::RenderService>().SetOffscreenRenderer(
        game->window->MakeOffscreenRenderer());
    eng.Service<engine::CanvasSystem>().SetTextureLoader(
        [&eng](std::string_view path) { return eng.Service<engine::TextureCache>().Load(path); });
    eng.Service<engine::GuiSystem>();
    app::RegisterComponents(eng.components());
    const int index = eng.scenes().LoadBuildList() ? eng.scenes().IndexOf(scene) : -1;
    if (index < 0 || !eng.scenes().LoadSceneNow(index)) {
        error = "the scene '" + scene + "' does not load";
        return nullptr;
    }
    game->Note("the scene loaded");
    eng.Step(kStep);
    game->Note("its first frame");
    // The game opens with its start minigame (the bedroom); the care room is asked for once that
    // has settled, as a tap on the sleeping puppy would.
    if (scene == "room") {
        auto& minigames = eng.Service<game::MinigameSwitcher>();
        for (int i = 0; i < 600 && !minigames.IsMinigameReady(game::Minigames::MinigameUndef); ++i)
            eng.Step(kStep);
        game->Note("the start minigame ready");
        minigames.SetMinigame(game::Minigames::MinigameStd);
        eng.Step(kStep);  // the cover starts to close: the room is not ready before it opens again
        for (int i = 0; i < 600 && !minigames.IsMinigameReady(game::Minigames::MinigameStd); ++i)
            eng.Step(kStep);
        if (!minigames.IsMinigameReady(game::Minigames::MinigameStd)) {
            error = "the care room does not settle";
            return nullptr;
        }
        game->Note("the care room ready");
    }
    for (int i = 0; i < kWarmUpFrames; ++i)
        eng.Step(kStep);
    game->Note("warmed up");
    return game;
}

// The processor time of every thread of the process so far, in milliseconds.
double ProcessCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Unpaced: each iteration is one frame, timed on its own for the percentiles. A software
// rasterizer draws on threads of its own, so the processor time of all threads is counted too:
// unlike the wall time it hardly depends on how many cores are free.
void BM_WindowFrame(benchmark::State& state, WindowGame* game) {
    game->window->SetFrameRateCap(0);
    std::vector<double> ms;
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game->engine->Step(kStep);
        ms.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    if (ms.empty())
        return;
    state.counters["all_threads_cpu_ms"] =
        (ProcessCpuMilliseconds() - cpuBefore) / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
    state.SetItemsProcessed(state.iterations());
}

// Paced as the game runs without vertical sync: the frame rate the player sees.
void BM_WindowFramePaced(benchmark::State& state, WindowGame* game) {
    game->window->SetFrameRateCap(60);
    for (auto _ : state)
        game->engine->Step(kStep);
    game->window->SetFrameRateCap(0);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
    // --scene=NAME is this program's own; the rest goes to the benchmark library.
    std::string scene = "room";
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--scene=", 8) == 0)
            scene = argv[i] + 8;
        else
            args.push_back(argv[i]);
    }
    bench::BenchProgram program(static_cast<int>(args.size()), args.data());
    if (!program.argumentsOk())
        return 1;
    engine::StderrSink errors(engine::LogLevel::Error);
    engine::ScopedLogSink sink(errors);
    std::string error;
    std::unique_ptr<WindowGame> game = OpenGame(scene, error);
    if (!game) {
        std::fprintf(stderr, "bench_window: %s (run it on a display, e.g. under xvfb-run)\n",
                     error.c_str());
        return 1;
    }
    // The names the library gives them, with their options.
    const std::string unpacedName =
        "BM_WindowFrame/iterations:" + std::to_string(kMeasuredFrames) + "/real_time";
    const std::string pacedName =
        "BM_WindowFramePaced/iterations:" + std::to_string(kPacedFrames) + "/real_time";
    benchmark::RegisterBenchmark("BM_WindowFrame", BM_WindowFrame, game.get())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(kMeasuredFrames);
    benchmark::RegisterBenchmark("BM_WindowFramePaced", BM_WindowFramePaced, game.get())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(kPacedFrames);
    if (!program.Run())
        return 1;

    const engine::FramePacket& frame = game->engine->Service<engine::RenderService>().BuildFrame();
    std::size_t items = 0, triangles = 0;
    for (const auto& view : frame.cameras)
        for (const engine::DrawItem& item : view.items) {
            ++items;
            triangles += item.mesh ? item.mesh->triangleCount() : 0;
        }
    program.Printf(
        "%s in a 1280x720 window: %zu cameras, %zu draw items of %zu triangles, %zu canvas and "
        "%zu GUI commands a frame\n",
        scene.c_str(), frame.cameras.size(), items, triangles,
        frame.overlay ? frame.overlay->commands.size() : 0, frame.gui ? frame.gui->size() : 0);
    if (const auto unpaced = program.results().Find(unpacedName)) {
        program.Printf("  a frame as fast as it goes: %.3f ms, %.3f ms of CPU\n",
                       unpaced->realSeconds * 1e3, unpaced->cpuSeconds * 1e3);
        if (const auto all = unpaced->counters.find("all_threads_cpu_ms");
            all != unpaced->counters.end())
            program.Printf("  processor time of all the process's threads: %.3f ms a frame\n",
                           all->second);
    }
    if (const auto fps = program.results().Counter(pacedName, "fps"))
        program.Printf("  paced loop: %.1f frames a second\n", *fps);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    program.Printf("  peak memory of the process: %.1f MiB\n",
                   static_cast<double>(usage.ru_maxrss) / 1024.0);
    game->Note("the end");
    for (const MemoryStage& stage : game->stages)
        program.Printf(
            "  memory with %s: %.1f MiB held (%.1f MiB not from files), %.1f MiB at most so far\n",
            stage.name.c_str(), stage.memory.residentMiB, stage.memory.anonymousMiB,
            stage.memory.peakMiB);
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "pupteria-bench-window");
    return program.ExitStatus();
}
