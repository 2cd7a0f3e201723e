#include "app/App.h"
#include "app/SampleScene.h"
#include "platform/ComponentRegistry.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Register<Spinner>();
}

}  // namespace app
