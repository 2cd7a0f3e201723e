#pragma once

#include "framework/text/LocaString.h"
#include "framework/ui/AbstractUIEvent.h"

namespace framework {

// Shows its text in the screen manager's tooltip bar while its element is selected.
//
//   {"type": "UIEventSetTooltip", "m_Trigger": "menu/main/play",
//    "m_Text": "data/text/demo/tip_play.json"}
class UIEventSetTooltip : public AbstractUIEvent {
    ENGINE_COMPONENT(UIEventSetTooltip)
  public:
    LocaString m_Text;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("m_Text", m_Text);
    }

  protected:
    void OnEvent(const EventArgs& args) override;
};

}  // namespace framework
