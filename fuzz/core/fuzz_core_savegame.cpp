// Feeds arbitrary bytes to the savegame reader as the file's UTF-16LE content: decoding, the
// version table and the Progress and Map lines must reject bad input without crashing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Map.h"
#include "core/Progress.h"
#include "core/Savegame.h"
#include "platform/Engine.h"
#include "platform/Files.h"

namespace {

class AnyLine final : public game::SaveLineOwner {
  public:
    std::string GetSaveData() const override { return line_; }
    bool SetSaveData(int, std::string_view in, std::string&) override {
        line_ = std::string(in);
        return true;
    }

  private:
    std::string line_;
};

// The readers run inside an engine, as in the game: the Progress line rings the gift bell.
engine::Engine& FuzzEngine() {
    static engine::Engine eng(engine::EngineConfig{.dataDir = "/nonexistent"}, {});
    return eng;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEngine();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        bytes.remove_prefix(2);
    const auto text = engine::text::Utf16LeToUtf8(bytes);
    if (!text)
        return 0;
    game::Progress progress;
    game::Map map;
    AnyLine items, gifts, deko, userDeco;
    const game::SavegameOwners owners{&progress, &items, &map, &gifts, &deko, &userDeco};
    const game::savegame::ReadOutcome outcome = game::savegame::Read(*text, owners);
    if (outcome.ok) {
        // What was read must be written back as a file that reads again.
        const std::string again = game::savegame::Compose(owners, outcome.playTime.value_or(0));
        if (!game::savegame::Read(again, owners).ok)
            __builtin_trap();
    }
    return 0;
}
