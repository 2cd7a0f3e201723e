#pragma once

// The bar under a framework menu that shows a short help text for the focused element and the
// input hints of the active screen ("Move", "Back", "OK" with their keys). Showing and hiding
// play the states "FadeIn" and "FadeOut" of its animator; without one it is switched on and off.
//
//   {"type": "UITooltipBar", "m_Text": "menu/tooltip/text", "m_Keyhelp": "menu/tooltip/keys",
//    "m_MoveText": "data/text/demo/key_move.json", ..., "m_Animator": "menu/tooltip"}

#include <string>
#include <string_view>

#include "framework/text/LocaString.h"
#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace framework {

class UITooltipBar : public engine::Component {
    ENGINE_COMPONENT(UITooltipBar)
  public:
    engine::ComponentRef<engine::Text> m_Text;
    engine::ComponentRef<engine::Text> m_Keyhelp;
    LocaString m_MoveText;
    LocaString m_BackText;
    LocaString m_OkText;
    engine::ComponentRef<engine::Animator> m_Animator;

    template <class V>
    void Fields(V& v) {
        v("m_Text", m_Text);
        v("m_Keyhelp", m_Keyhelp);
        v("m_MoveText", m_MoveText);
        v("m_BackText", m_BackText);
        v("m_OkText", m_OkText);
        v("m_Animator", m_Animator);
    }
    template <class M>
    static void Methods(M& m) {
        m("SetVisible", &UITooltipBar::SetVisible);
    }

    void SetTooltip(std::string_view text);
    const std::string& tooltip() const { return m_Tooltip; }
    // A KeyhelpButtonMask.
    void SetKeyhelp(int mask);
    void SetVisible(bool visible);

  private:
    std::string m_Tooltip;
};

}  // namespace framework
