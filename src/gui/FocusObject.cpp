/*
 * Renders focus requests and their priorities as readable text for diagnostics, with ToString
 * taking the priority's text from FocusPriorityName.
 */
#include "gui/FocusObject.h"

#include "platform/SceneObject.h"

namespace game {

// Each text repeats the enumerator's spelling, so a new priority needs a case here as well. A
// value without an enumerator, such as 12, falls out of the switch and gives "unknown".
std::string_view FocusPriorityName(FocusPriority priority) {
    switch (priority) {
        case FocusPriority::NoObject:
            return "NoObject";
        case FocusPriority::InteractiveObject:
            return "InteractiveObject";
        case FocusPriority::Dog:
            return "Dog";
        case FocusPriority::specialGift:
            return "specialGift";
        case FocusPriority::World:
            return "World";
        case FocusPriority::FlyingItem:
            return "FlyingItem";
        case FocusPriority::InventoryButton:
            return "InventoryButton";
        case FocusPriority::InventoryItem:
            return "InventoryItem";
        case FocusPriority::MinigameUI:
            return "MinigameUI";
        case FocusPriority::InventoryUI:
            return "InventoryUI";
        case FocusPriority::GameUI:
            return "GameUI";
        case FocusPriority::NewsUI:
            return "NewsUI";
        case FocusPriority::ParentalUI:
            return "ParentalUI";
        case FocusPriority::Back:
            return "Back";
        case FocusPriority::Dance:
            return "Dance";
        case FocusPriority::HUD:
            return "HUD";
        case FocusPriority::Map:
            return "Map";
        case FocusPriority::Help:
            return "Help";
    }
    return "unknown";
}

// The handle may no longer lead to an object; the name then reads "null". An object named Door
// that asks with World and no z-index gives "FocusObject: gameObject=Door priority=World
// zIndex=-999999", the number being kNoZIndex.
std::string FocusObject::ToString() const {
    const engine::SceneObject* o = gameObject.get();
    return "FocusObject: gameObject=" + (o ? o->name() : std::string("null")) +
           " priority=" + std::string(FocusPriorityName(priority)) +
           " zIndex=" + std::to_string(zIndex);
}

}  // namespace game
