#pragma once

// Presses a visible button when its shortcut fires: the button must be active and interactable
// and not covered at its centre by another element. Of the shortcuts that fire in one frame one
// button is pressed (the chooser's pick, else the first), and no shortcut fires again within
// half a second.
//
//   {"type": "UIButtonShortcut", "m_Button": "menu/main/back", "m_ShortcutId": "data/ui/back.json"}

#include <functional>
#include <span>
#include <vector>

#include "framework/ui/UIButtonShortcutId.h"
#include "platform/Component.h"
#include "platform/DataAsset.h"
#include "platform/ui/Button.h"

namespace framework {

class UIButtonShortcut : public engine::Component {
    ENGINE_COMPONENT(UIButtonShortcut)
  public:
    static constexpr float k_PressDelay = 0.5f;
    static constexpr std::string_view k_ManagerName = "Zzz_UIButtonShortcutManager";

    engine::ComponentRef<engine::Button> m_Button;
    engine::AssetRef<UIButtonShortcutId> m_ShortcutId;

    template <class V>
    void Fields(V& v) {
        v("m_Button", m_Button);
        v("m_ShortcutId", m_ShortcutId);
    }

    // Picks one of the buttons queued in a frame; null: the first. For the running engine.
    using Chooser = std::function<engine::SceneObject*(std::span<engine::SceneObject* const>)>;
    static void SetChooser(Chooser chooser);

    engine::Button* button() const { return m_Button.get(); }

  protected:
    void Update() override;

  private:
    // The button can be pressed: usable and the front-most element at its centre.
    bool Reachable(engine::Button& button) const;
};

// Collects the buttons whose shortcuts fired this frame and presses one after the updates.
class UIButtonShortcutManager : public engine::Component {
    ENGINE_COMPONENT(UIButtonShortcutManager)
  public:
    void Queue(engine::SceneObject& button);
    // Unscaled time of the last press, per engine.
    static float lastExecuteTime();

  protected:
    void LateUpdate() override;

  private:
    std::vector<engine::Handle<engine::SceneObject>> m_Buttons;
};

}  // namespace framework
