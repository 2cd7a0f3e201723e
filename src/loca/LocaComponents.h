// The game's texts (src/loca/): the language files and their XML reader, the current language, and
// the components that put a text into a label. The folder includes the engine and the framework's
// language settings; the game folders above it ask it for texts by key.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers LocaManager, XMLFileReader and GetLocaText for scene and template files.
void RegisterLocaComponents(engine::ComponentRegistry& registry);

}  // namespace game
