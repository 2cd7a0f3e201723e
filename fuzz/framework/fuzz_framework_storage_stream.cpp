// Fuzz target: the Storage stream reader. Any byte sequence must either load or raise
// one of the documented errors; a loaded store must save and load again to the same bytes.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "framework/Errors.h"
#include "framework/storage/BinaryStream.h"
#include "framework/storage/Storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    framework::Storage::Data store;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    bool complete = false;
    try {
        store.LoadFromStream(in);
        complete = true;
    } catch (const framework::StreamError&) {
    } catch (const framework::NotImplementedError&) {
    }
    // Whatever was read stays usable.
    for (const auto& entry : store.entries()) {
        (void)store.HasKey(entry.key);
        (void)store.GetString(entry.key, "");
    }
    if (complete) {
        std::ostringstream first;
        store.SaveToStream(first);
        framework::Storage::Data again;
        std::istringstream in2(first.str());
        again.LoadFromStream(in2);
        std::ostringstream second;
        again.SaveToStream(second);
        if (first.str() != second.str()) {
            __builtin_trap();
        }
    }
    return 0;
}
