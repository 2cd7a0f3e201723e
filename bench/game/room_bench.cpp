// The game's frame in the care room, headless, as `pupteria --headless` plays it: the title (the
// bedroom) is woken with a tap, as a player does, and once the care room is ready its frames are
// measured: the wall time and the CPU time of a frame.
//
// With --room-census it measures nothing and prints, as JSON, what the care room holds and what
// of it works every frame (bench/peer/ builds another engine's room of the same size from it).
// With --time-frames N it times N frames the way that room's measuring script times its own: after
// the same warm-up, the wall clock and the CPU time of the main thread and of the whole process
// around the N frames, printed as one line.
#include <benchmark/benchmark.h>

#include <time.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "BenchProgram.h"
#include "RoomCensus.h"
#include "app/App.h"
#include "base/Minigames.h"
#include "core/MinigameSwitcher.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Script.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/web/CannedWebTransport.h"
#include "platform/web/WebClient.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

std::filesystem::path SaveFolder() {
    return std::filesystem::temp_directory_path() / "pupteria-bench-game";
}

// The player's first steps: the title waits, a tap wakes the puppy in the living room.
constexpr const char* kWakeIntoCareRoom = "wait 2.5\ntap 640 420\nwait 4.5\n";

// A headless engine set up as the game sets up its headless runs, in the first scene, playing
// `script`; null (with a message) when the scene does not load.
std::unique_ptr<engine::Engine> StartGame(const std::string& script, std::string& error) {
    engine::ScriptParseResult parsed = engine::ParseScript(script);
    if (!parsed.ok()) {
        error = parsed.error;
        return nullptr;
    }
    engine::EngineConfig config;
    config.dataDir = PUP_ASSETS_DIR;
    config.saveDir = SaveFolder();
    config.date = engine::DateTime{2025, 5, 12, 10, 0, 0};
    engine::EngineBackends backends;
    backends.video = std::make_unique<engine::HeadlessVideo>(config.width, config.height);
    backends.device = std::make_unique<engine::HeadlessDevice>();
    backends.input = std::make_unique<engine::ScriptInput>(std::move(parsed.actions));
    auto eng = std::make_unique<engine::Engine>(config, std::move(backends));
    eng->Service<engine::WebClient>().SetNetworkReachable(false);
    eng->Service<engine::WebClient>().SetTransport(std::make_unique<engine::CannedWebTransport>());
    eng->Service<engine::AudioSystem>();
    engine::Engine* running = eng.get();
    eng->Service<engine::CanvasSystem>().SetTextureLoader([running](std::string_view path) {
        return running->Service<engine::TextureCache>().Load(path);
    });
    eng->Service<engine::GuiSystem>();
    app::RegisterComponents(eng->components());
    if (!eng->scenes().LoadBuildList() || eng->scenes().sceneCount() == 0 ||
        !eng->scenes().LoadSceneNow(0)) {
        error = "the first scene does not load";
        return nullptr;
    }
    return eng;
}

// The game, played from the title into the ready care room; null (with a message) when it does
// not get there.
std::unique_ptr<engine::Engine> StartInCareRoom(std::string& error) {
    std::unique_ptr<engine::Engine> eng = StartGame(kWakeIntoCareRoom, error);
    if (!eng)
        return nullptr;
    auto inCareRoom = [&] {
        const auto* switcher = eng->FindService<game::MinigameSwitcher>();
        return switcher != nullptr && switcher->IsMinigameReady(game::Minigames::MinigameStd) &&
               eng->inputSource().finished();
    };
    for (int i = 0; i < 60 * 30 && !inCareRoom(); ++i)
        eng->Step(kStep);
    if (!inCareRoom()) {
        error = "the tap on the title did not lead to the care room";
        return nullptr;
    }
    return eng;
}

void BM_CareRoomFrame(benchmark::State& state) {
    std::string error;
    std::unique_ptr<engine::Engine> eng = StartInCareRoom(error);
    if (!eng) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state)
        eng->Step(kStep);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CareRoomFrame)->Unit(benchmark::kMicrosecond);

// The census after a second in the ready care room, when every component has run its frames,
// taken at a frame in which the puppy plays a clip (it rests a moment between some of them).
int PrintCensus() {
    std::string error;
    std::unique_ptr<engine::Engine> eng = StartInCareRoom(error);
    if (!eng) {
        std::fprintf(stderr, "no census: %s\n", error.c_str());
        return 1;
    }
    for (int i = 0; i < 60; ++i)
        eng->Step(kStep);
    bench::RoomCensus census = bench::RoomCensus::Of(*eng);
    for (int i = 0; i < 60 * 10 && census.clips.empty(); ++i) {
        eng->Step(kStep);
        census = bench::RoomCensus::Of(*eng);
    }
    census.PrintJson(stdout);
    return 0;
}

// Frames the ready room plays before any is timed, here and in the peer's room.
constexpr int kWarmUpFrames = 120;

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int TimeFrames(std::string_view count) {
    int frames = 0;
    const auto [end, fault] = std::from_chars(count.data(), count.data() + count.size(), frames);
    if (fault != std::errc() || end != count.data() + count.size() || frames < 1) {
        std::fprintf(stderr, "--time-frames needs a whole number of frames above 0, not '%.*s'\n",
                     static_cast<int>(count.size()), count.data());
        return 1;
    }
    std::string error;
    std::unique_ptr<engine::Engine> eng = StartInCareRoom(error);
    if (!eng) {
        std::fprintf(stderr, "nothing timed: %s\n", error.c_str());
        return 1;
    }
    for (int i = 0; i < kWarmUpFrames; ++i)
        eng->Step(kStep);
    const double processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double threadStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const auto wallStart = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        eng->Step(kStep);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    const double thread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
    const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
    const double perFrame = 1e6 / frames;
    std::printf(
        "timed frames %d: %.2f us a frame, %.2f us of main-thread CPU a frame, %.2f us of "
        "process CPU a frame\n",
        frames, wall.count() * perFrame, thread * perFrame, process * perFrame);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::StderrSink errors(engine::LogLevel::Error);
    engine::ScopedLogSink sink(errors);
    if (argc == 2 && std::string_view(argv[1]) == "--room-census") {
        const int status = PrintCensus();
        std::filesystem::remove_all(SaveFolder());
        return status;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--time-frames") {
        const int status = TimeFrames(argv[2]);
        std::filesystem::remove_all(SaveFolder());
        return status;
    }
    bench::BenchProgram program(argc, argv);
    if (!program.Run())
        return 1;
    if (const auto frame = program.results().Find("BM_CareRoomFrame"))
        program.Printf(
            "care room, headless: %.1f us a frame, %.1f us of CPU a frame (no peer "
            "runs in this program: bench/peer/compare_headless.py compares it with another "
            "engine's headless server on a room of the same size)\n",
            frame->realSeconds * 1e6, frame->cpuSeconds * 1e6);
    std::filesystem::remove_all(SaveFolder());
    return program.ExitStatus();
}
