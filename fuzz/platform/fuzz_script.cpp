// Input scripts from the command line: parsing and playing must never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ScriptParseResult parsed = engine::ParseScript(text);
    if (!parsed.ok())
        return 0;
    engine::ScriptInput input(std::move(parsed.actions));
    std::vector<engine::InputEvent> events;
    // The limit of 200 frames ends scripts that would run on for long. Time advances by 1/60 s per
    // frame, so frame 90 is polled at 1.5 s.
    for (int frame = 0; frame < 200 && !input.finished(); ++frame) {
        events.clear();
        input.Poll(frame / 60.0, frame, events);
    }
    return 0;
}
