#include "app/App.h"
#include "app/SampleScene.h"
#include "loca/LocaComponents.h"
#include "platform/ComponentRegistry.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Register<Spinner>();
    game::RegisterLocaComponents(registry);
}

}  // namespace app
