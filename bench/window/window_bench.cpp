// Frame time of a game scene in a real window: mean, median, 99th percentile and maximum over
// 600 frames drawn as fast as they go, the frame rate of the paced loop the game runs (vertical
// sync, else a sleep to 60 frames a second), and the peak memory of the process. Run it on a
// display, e.g. `xvfb-run -a -s "-screen 0 1280x720x24" ./bench_window [scene]` (default: the
// care room, "room").
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"
#include "platform/render/RenderService.h"
#include "platform/ui/CanvasSystem.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The memory the process holds now, in MiB (VmRSS of /proc/self/status; 0 where there is none).
double ResidentMiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    std::fclose(status);
    return static_cast<double>(kib) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "room";
    engine::StderrSink errors(engine::LogLevel::Error);
    engine::ScopedLogSink sink(errors);
    std::string error;
    // Unpaced for the frame cost; the paced loop is measured after.
    auto opened = engine::SdlWindow::Open({1280, 720, "Pupteria bench", false, 0}, error);
    if (!opened) {
        std::fprintf(stderr, "bench_window: %s (run it on a display, e.g. under xvfb-run)\n",
                     error.c_str());
        return 1;
    }
    engine::SdlWindow* window = opened.get();
    const double windowMiB = ResidentMiB();
    engine::EngineConfig config;
    config.dataDir = PUP_ASSETS_DIR;
    config.saveDir = std::filesystem::temp_directory_path() / "pupteria-bench-window";
    engine::EngineBackends backends;
    backends.video = std::move(opened);
    engine::Engine eng(config, std::move(backends));
    eng.Service<engine::RenderService>().SetOffscreenRenderer(window->MakeOffscreenRenderer());
    eng.Service<engine::CanvasSystem>().SetTextureLoader(
        [&eng](std::string_view path) { return eng.Service<engine::TextureCache>().Load(path); });
    eng.Service<engine::GuiSystem>();
    app::RegisterComponents(eng.components());
    const int index = eng.scenes().LoadBuildList() ? eng.scenes().IndexOf(scene) : -1;
    if (index < 0 || !eng.scenes().LoadSceneNow(index)) {
        std::fprintf(stderr, "bench_window: the scene '%s' does not load\n", scene.c_str());
        return 1;
    }
    const double sceneMiB = ResidentMiB();
    constexpr int kWarmUp = 60;
    constexpr int kFrames = 600;
    std::vector<double> ms;
    ms.reserve(kFrames);
    double firstFrameMiB = 0;
    for (int i = 0; i < kWarmUp + kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        eng.Step(1.0f / 60.0f);
        const auto end = std::chrono::steady_clock::now();
        if (i >= kWarmUp)
            ms.push_back(Seconds(end - start) * 1000.0);
        if (i == 0)
            firstFrameMiB = ResidentMiB();
    }
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    const double p99 = ms[static_cast<std::size_t>(static_cast<double>(ms.size()) * 0.99)];

    // The paced loop, as the game runs it.
    window->SetFrameRateCap(60);
    constexpr int kPacedFrames = 120;
    const auto pacedStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kPacedFrames; ++i)
        eng.Step(1.0f / 60.0f);
    const double pacedFps = kPacedFrames / Seconds(std::chrono::steady_clock::now() - pacedStart);

    const engine::FramePacket& frame = eng.Service<engine::RenderService>().BuildFrame();
    std::size_t items = 0;
    for (const auto& view : frame.cameras)
        items += view.items.size();
    std::printf("a frame: %zu cameras, %zu draw items, %zu canvas and %zu GUI commands\n",
                frame.cameras.size(), items, frame.overlay ? frame.overlay->commands.size() : 0,
                frame.gui ? frame.gui->size() : 0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "%s in a 1280x720 window, %d frames: mean %.3f ms, median %.3f ms, 99th percentile %.3f "
        "ms, maximum %.3f ms; paced loop %.1f frames a second; peak memory %.1f MiB\n",
        scene.c_str(), kFrames, mean, ms[ms.size() / 2], p99, ms.back(), pacedFps,
        static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::printf(
        "memory held: %.1f MiB with the window open, %.1f MiB with the scene loaded, %.1f MiB "
        "after its first frame, %.1f MiB at the end\n",
        windowMiB, sceneMiB, firstFrameMiB, ResidentMiB());
    return 0;
}
