/*
 * Adds the five gesture recognizer types to the registry the caller passes in, one Register call
 * for each type.
 */
#include "platform/ComponentRegistry.h"
#include "platform/Gestures.h"

namespace engine {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Register<TapRecognizer>();
    registry.Register<DragRecognizer>();
    registry.Register<SwipeRecognizer>();
    registry.Register<FingerDownRecognizer>();
    registry.Register<FingerUpRecognizer>();
}

}  // namespace engine
