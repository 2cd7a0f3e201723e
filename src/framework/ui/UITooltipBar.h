#pragma once

// The bar under a framework menu that shows a short help text for the focused element and the
// input hints of the active screen ("Move", "Back", "OK" with their keys).
//
//   {"type": "UITooltipBar", "m_Text": "menu/tooltip/text", "m_Keyhelp": "menu/tooltip/keys",
//    "m_MoveText": "data/text/demo/key_move.json", ...}

#include <string>
#include <string_view>

#include "framework/text/LocaString.h"
#include "platform/Component.h"
#include "platform/Reflection.h"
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

    template <class V>
    void Fields(V& v) {
        v("m_Text", m_Text);
        v("m_Keyhelp", m_Keyhelp);
        v("m_MoveText", m_MoveText);
        v("m_BackText", m_BackText);
        v("m_OkText", m_OkText);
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
