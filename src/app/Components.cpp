#include "app/App.h"
#include "app/SampleScene.h"
#include "framework/FrameworkComponents.h"
#include "loca/LocaComponents.h"
#include "platform/ComponentRegistry.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Register<Spinner>();
    game::RegisterLocaComponents(registry);
    framework::RegisterFrameworkComponents(registry);
}

}  // namespace app
