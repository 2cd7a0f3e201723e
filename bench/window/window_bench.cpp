// Frame time of the sample scene in a real window: median and maximum over 600 frames, and the
// peak memory of the process. Run it on a display, e.g. `xvfb-run -a ./bench_window`.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/gui/GuiSystem.h"

int main() {
    engine::StderrSink errors(engine::LogLevel::Warning);
    // Declared after the sink it refers to, so it is destroyed first and never outlasts it.
    engine::ScopedLogSink sink(errors);
    std::string error;
    auto window = engine::SdlWindow::Open({1280, 720, "Pupteria bench", false}, error);
    if (!window) {
        std::fprintf(stderr, "bench_window: %s (run it on a display, e.g. under xvfb-run)\n",
                     error.c_str());
        return 1;
    }
    engine::EngineConfig config;
    config.dataDir = PUP_ASSETS_DIR;
    config.saveDir = std::filesystem::temp_directory_path() / "pupteria-bench-window";
    engine::EngineBackends backends;
    // Ownership of the window passes to the backends and with them to the engine; the local
    // pointer is empty from here on.
    backends.video = std::move(window);
    engine::Engine eng(config, std::move(backends));
    eng.Service<engine::GuiSystem>();
    app::RegisterComponents(eng.components());
    // The order of the two conditions matters: the scene is looked up by name only once the build
    // list has loaded.
    if (!eng.scenes().LoadBuildList() ||
        !eng.scenes().LoadSceneNow(eng.scenes().IndexOf("sample"))) {
        std::fprintf(stderr, "bench_window: the sample scene does not load\n");
        return 1;
    }
    constexpr int kWarmUp = 30;
    constexpr int kFrames = 600;
    std::vector<double> ms;
    // Reserved up front so that the vector does not reallocate between measured frames.
    ms.reserve(kFrames);
    // Runs 630 frames and leaves the first 30 out of the figures, so that one-time work at the
    // start does not count.
    for (int i = 0; i < kWarmUp + kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // The step passed in is fixed at 1/60 s however long the frame really took; only the clock
        // readings around the call are measured.
        eng.Step(1.0f / 60.0f);
        const auto end = std::chrono::steady_clock::now();
        if (i >= kWarmUp)
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    // Sorting puts the maximum last and the median in the middle: of 600 values, index 300 is the
    // upper of the two middle ones.
    std::sort(ms.begin(), ms.end());
    rusage usage{};
    // Linux reports ru_maxrss in KiB, so 51200 is printed as 50.0 MiB. It is the peak since the
    // process started, loading included.
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "sample scene in a window, %d frames: median %.3f ms, maximum %.3f ms, peak memory %.1f "
        "MiB\n",
        kFrames, ms[ms.size() / 2], ms.back(), static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
