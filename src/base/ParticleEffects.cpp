/*
 * Turns an effect name into a new scene object: the authored templates are searched in order, and
 * the path of the first match goes to the engine's loader.
 */
#include "base/ParticleEffects.h"

#include <filesystem>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace game {

engine::SceneObject* ParticleEffects::Instantiate(std::string_view name) {
    // An empty name gives null without a warning.
    if (name.empty())
        return nullptr;
    for (const engine::TemplateRef& ref : templates_) {
        const std::filesystem::path file(ref.path);
        if (file.stem().string() == name || file.filename().string() == name)
            return engine_.loader().Instantiate(ref.path);
    }
    engine::Log::Warning("Particle effect '" + std::string(name) + "' not found");
    return nullptr;
}

}  // namespace game
