// Scene and template JSON from outside, with every component the shipped game can name (the
// engine's, the framework's and the game's): loading and creating them must never crash. Each
// input is also read as the savegame's Items line by a small catalogue: the line it writes back
// must read again, with the same entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/App.h"
#include "items/Items.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

// One engine for the whole fuzzing run, knowing every component type the shipped game can name.
class FuzzEngine {
  public:
    FuzzEngine() : engine_(Config(), {}) { app::RegisterComponents(engine_.components()); }
    engine::Engine& get() { return engine_; }

  private:
    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.dataDir = "/nonexistent";
        return config;
    }
    engine::Engine engine_;
};

// A catalogue with a default consumable, a toy, a costume without its piece and a decoration
// family, so that every path of the reader is reachable.
void FillCatalogue(game::Items& items) {
    game::ItemFood food;
    food.id = "food_bone";
    food.consumable = true;
    food.defaultItem = true;
    items.itemsFood.push_back(food);
    game::ItemToy toy;
    toy.id = "toy_bone";
    items.itemsToy.push_back(toy);
    game::ItemCostume costume;
    costume.id = "costume_hat";
    items.itemsCostume.push_back(costume);
    for (const char* id : {"rug_std", "rug_red"}) {
        game::ItemUserDeco deco;
        deco.id = id;
        deco.roomStart = true;
        items.itemsUserDeco.push_back(deco);
    }
    items.CreateCatalog();
}

std::string_view EntryCount(std::string_view line) {
    return line.substr(0, line.find('|'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzEngine fuzzEngine;
    engine::Engine& eng = fuzzEngine.get();
    engine::LogCapture quiet;
    engine::ScopedLogSink sink(quiet);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (engine::SceneObject* o = eng.loader().InstantiateText(text, "fuzz.json"))
        eng.world().DestroyImmediate(*o);

    game::Items read;
    FillCatalogue(read);
    if (read.SetSaveData(8, text)) {
        const std::string saved = read.GetSaveData();
        game::Items again;
        FillCatalogue(again);
        if (!again.SetSaveData(8, saved) || EntryCount(again.GetSaveData()) != EntryCount(saved))
            __builtin_trap();
    }
    return 0;
}
