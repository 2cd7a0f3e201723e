#pragma once

// Sets a text element to a localized text when one of its tasks' events is delivered, and to
// the texts of its BeforeScreenEnter tasks whenever it is enabled, so an element shows the right
// text in the game language even when it is enabled outside a screen switch.
//
//   {"type": "UIEventSetText",
//    "m_Tasks": [{"type": 2, "target": "menu/title", "text": "data/text/demo/title.json"}]}

#include <vector>

#include "framework/text/LocaString.h"
#include "framework/ui/AbstractUIEvent.h"
#include "platform/ui/Text.h"

namespace framework {

class UIEventSetText : public AbstractUIEvent {
    ENGINE_COMPONENT(UIEventSetText)
  public:
    struct Task {
        UIEventTypes type = 0;
        engine::ComponentRef<engine::Text> target;
        LocaString text;

        template <class V>
        void Fields(V& v) {
            v("type", type);
            v("target", target);
            v("text", text);
        }
        void Apply() const;
    };

    std::vector<Task> m_Tasks;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("m_Tasks", m_Tasks);
    }

  protected:
    void OnEnable() override;
    void OnEvent(const EventArgs& args) override;
};

}  // namespace framework
