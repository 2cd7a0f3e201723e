// The parents' corner (src/parents/): the daily play limit with its bedtime, the settings behind
// the parent gate, calm mode and starting again. It includes core and the folders below it.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the parents' components for scene and template files.
void RegisterParentsComponents(engine::ComponentRegistry& registry);

}  // namespace game
