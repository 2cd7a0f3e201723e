#pragma once

#include <string_view>
#include <vector>

#include "platform/EngineService.h"
#include "platform/Reflection.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

// The particle effects authored on the game controller, created by name: the name of the
// template file with or without its extension ("stars" or "stars.json").
class ParticleEffects final : public engine::EngineService {
  public:
    explicit ParticleEffects(engine::Engine& engine) : engine_(engine) {}

    void SetTemplates(std::vector<engine::TemplateRef> templates) {
        templates_ = std::move(templates);
    }
    // The new effect object; null (with a warning) for a name no template has.
    engine::SceneObject* Instantiate(std::string_view name);

  private:
    engine::Engine& engine_;
    std::vector<engine::TemplateRef> templates_;
};

}  // namespace game
