/*
 * Creates the persistent game-logic object once and then removes the loader. Awake does the
 * creating, Start the removing.
 */
#include "core/LogicLoader.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace game {

void LogicLoader::Awake() {
    engine::Engine& e = engine::Engine::Current();
    if (e.world().FindIncludingInactive("global"))
        return;
    engine::SceneObject* global = e.loader().Instantiate(templateGamelogic.path);
    if (!global) {
        engine::Log::Error("LogicLoader: the game-logic template '" + templateGamelogic.path +
                           "' cannot be made");
        return;
    }
    // Later loaders search for this name; without it, each would create another object.
    global->SetName("global");
    global->SetKeepOnLoad(true);
}

void LogicLoader::Start() {
    world().Destroy(object());
}

}  // namespace game
