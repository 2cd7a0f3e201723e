#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterSeasonsComponents(engine::ComponentRegistry& registry);

}  // namespace game
