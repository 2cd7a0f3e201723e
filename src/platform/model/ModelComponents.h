#pragma once

namespace engine {

class ComponentRegistry;

// The model module's authored components.
void RegisterModelComponents(ComponentRegistry& registry);

}  // namespace engine
