/*
 * Registers ModelInstance alone; the mesh renderers are added by it in code.
 */
#include "platform/model/ModelComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/model/ModelInstance.h"

namespace engine {

void RegisterModelComponents(ComponentRegistry& registry) {
    registry.Register<ModelInstance>();
}

}  // namespace engine
