// Scene and template JSON from outside: must never crash the loader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Created on the first input and kept for the whole process, so all inputs share one engine
    // and its world.
    static engine::Engine* eng = [] {
        engine::EngineConfig config;
        config.dataDir = "/nonexistent";
        return new engine::Engine(config, {});
    }();
    engine::LogCapture quiet;
    engine::ScopedLogSink sink(quiet);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Objects that were built are destroyed at once, so they do not pile up in the shared world.
    if (engine::SceneObject* o = eng->loader().InstantiateText(text, "fuzz.json"))
        eng->world().DestroyImmediate(*o);
    return 0;
}
