/*
 * Keeps the key-to-text table as a service of the engine, filled through Merge and read through
 * Find.
 */
#include "loca/LocaStrings.h"

#include "platform/Engine.h"

namespace game {

LocaStrings& LocaStrings::Of(engine::Engine& engine) {
    return engine.Service<LocaStrings>();
}

LocaStrings* LocaStrings::InCurrentEngine() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    // Only looks for an existing table, so callers must handle null.
    return engine ? engine->FindService<LocaStrings>() : nullptr;
}

std::optional<std::string> LocaStrings::Find(std::string_view id) const {
    auto it = strings_.find(std::string(id));
    if (it == strings_.end())
        return std::nullopt;
    // Gives a copy, which the caller may move from without emptying the table.
    return it->second;
}

void LocaStrings::Merge(std::vector<std::pair<std::string, std::string>> texts) {
    for (auto& [key, text] : texts)
        strings_.insert_or_assign(std::move(key), std::move(text));
}

}  // namespace game
