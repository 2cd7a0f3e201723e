#pragma once

#include "core/MenuState.h"
#include "platform/Component.h"
#include "platform/Reflection.h"

namespace engine {
class Transform;
}

namespace game {

// The dog-selection screen's menu: shows or hides the group that holds the list of dogs.
class MainMenuController : public engine::Component {
    ENGINE_COMPONENT(MainMenuController)
  public:
    engine::ObjectRef _selectionGroup;  // carries the canvas group of the dog list

    template <class V>
    void Fields(V& v) {
        v("_selectionGroup", _selectionGroup);
    }

    MenuState state() const { return state_; }
    void SwitchState(MenuState newState);
    // Where the dog selection places its entries.
    engine::Transform* SelectionContainer() const;

  private:
    MenuState state_ = MenuState::None;
};

}  // namespace game
