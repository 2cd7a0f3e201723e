#pragma once

namespace engine {

class ComponentRegistry;

// Registers every canvas UI component type for loading from scenes and templates: Canvas,
// CanvasGroup, RectTransform, RectMask, Image, RawImage, Text, Selectable, Button, Scrollbar,
// ScrollRect and EventTrigger.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
