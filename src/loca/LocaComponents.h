#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers LocaManager, XMLFileReader and GetLocaText for scene and template files.
void RegisterLocaComponents(engine::ComponentRegistry& registry);

}  // namespace game
