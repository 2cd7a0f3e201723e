// Fuzz target: the standalone save-file reader and the preference-store hex reader.
// Any image must give a payload, none, or a SaveReadError; never a crash or an overlong read.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/storage/SaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);
    try {
        const auto payload = framework::SaveManagerStandalone::ParseImage(image);
        if (payload) {
            if (payload->size() + framework::SaveManagerStandalone::k_HeadSize > size) {
                __builtin_trap();
            }
            // A payload written again reads back the same.
            const auto rebuilt = framework::SaveManagerStandalone::BuildImage(*payload);
            const auto reread = framework::SaveManagerStandalone::ParseImage(rebuilt);
            if (!reread || *reread != *payload) {
                __builtin_trap();
            }
        }
    } catch (const framework::SaveReadError&) {
    }
    try {
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        const auto bytes = framework::SaveManagerPreferences::FromHex(text);
        if (framework::SaveManagerPreferences::FromHex(
                framework::SaveManagerPreferences::ToHex(bytes)) != bytes) {
            __builtin_trap();
        }
    } catch (const framework::SaveReadError&) {
    }
    return 0;
}
