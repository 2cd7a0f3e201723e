#pragma once

// One panel of a framework menu, managed by the UIScreenManager above it. Its canvas group's
// alpha is its visibility and the group's interactable flag whether it takes input.
//
//   {"type": "UIScreen", "m_FirstSelectedElement": "menu/main/play", "m_KeyhelpMask": 14}

#include <cstdint>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"
#include "platform/ui/CanvasGroup.h"

namespace framework {

class UIScreenManager;

// Which input hints the tooltip bar shows.
enum KeyhelpButtonMask : std::int32_t {
    Keyhelp_Nothing = 0,
    Keyhelp_Move = 2,
    Keyhelp_Back = 4,
    Keyhelp_OK = 8,
};

class UIScreen : public engine::Component {
    ENGINE_COMPONENT(UIScreen)
  public:
    // Without one, the group on the screen's own object.
    engine::ComponentRef<engine::CanvasGroup> m_CanvasGroup;
    engine::ObjectRef m_FirstSelectedElement;
    std::int32_t m_KeyhelpMask = Keyhelp_Move | Keyhelp_Back | Keyhelp_OK;

    template <class V>
    void Fields(V& v) {
        v("m_CanvasGroup", m_CanvasGroup);
        v("m_FirstSelectedElement", m_FirstSelectedElement);
        v("m_KeyhelpMask", m_KeyhelpMask);
    }

    // Sets the manager, hides the screen and lets its components run their creation step.
    void Initialize(UIScreenManager& manager);

    UIScreenManager* screenManager() const { return m_ScreenManager.get(); }
    std::int32_t keyhelpMask() const { return m_KeyhelpMask; }
    engine::SceneObject* firstSelectedElement() const { return m_FirstSelectedElement.get(); }
    engine::SceneObject* focusRestoreElement() const { return m_FocusRestoreElement.get(); }
    void SetFocusRestoreElement(engine::SceneObject* element);

    // 0..1; 1 without a canvas group.
    float visibility() const;
    void SetVisibility(float value);
    bool interactable() const;
    void SetInteractable(bool value);

    // Calls the screen notification on every UI event reaction of the screen's active objects.
    void Broadcast(void (*notify)(class AbstractUIEvent&)) const;

  private:
    engine::CanvasGroup* Group() const;

    engine::Handle<UIScreenManager> m_ScreenManager;
    engine::Handle<engine::SceneObject> m_FocusRestoreElement;
};

}  // namespace framework
