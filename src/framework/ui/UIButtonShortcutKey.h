#pragma once

// A button shortcut fired by a key of the keyboard, by its name ("b", "backspace", "f1"):
//
//   {"type": "UIButtonShortcutKey", "m_Key": "backspace"}

#include <string>

#include "framework/ui/UIButtonShortcutId.h"
#include "platform/Input.h"

namespace framework {

class UIButtonShortcutKey : public UIButtonShortcutId {
    ENGINE_DATA_ASSET(UIButtonShortcutKey)
  public:
    std::string m_Key;

    template <class V>
    void Fields(V& v) {
        v("m_Key", m_Key);
    }

    bool IsTriggered() const override;
    engine::Key key() const { return m_Resolved; }

  protected:
    void OnLoaded() override;

  private:
    engine::Key m_Resolved = engine::Key::None;
};

}  // namespace framework
