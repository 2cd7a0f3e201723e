/*
 * Enters the canvas UI component types in the registry it is given, one call per type, and keeps
 * no state of its own. The list is written out by hand, so a new UI component needs both its
 * header and its own line here before this function registers it.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>();
    registry.Register<CanvasGroup>();
    registry.Register<RectTransform>();
    registry.Register<RectMask>();
    registry.Register<Image>();
    registry.Register<RawImage>();
    registry.Register<Text>();
    registry.Register<Selectable>();
    registry.Register<Button>();
    registry.Register<Scrollbar>();
    registry.Register<ScrollRect>();
    registry.Register<EventTrigger>();
}

}  // namespace engine
