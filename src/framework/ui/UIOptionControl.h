#pragma once

// A left/right selector in a menu: a value text between a minus and a plus button, stepped by
// the buttons or, while the control is selected, by menu-left and menu-right (with repeat).
//
//   {"type": "UIOptionControl", "m_ValueText": "options/music/value",
//    "m_MinusButton": "options/music/minus", "m_PlusButton": "options/music/plus",
//    "stringValues": ["0", "1", ...], "m_ValueIndex": 10}
//
// Code that gives the control its meaning listens to onChanged.

#include <string>
#include <vector>

#include "framework/ui/AbstractUIEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace framework {

class UIScreenManager;

class UIOptionControl : public AbstractUIEvent {
    ENGINE_COMPONENT(UIOptionControl)
  public:
    engine::ComponentRef<engine::Text> m_ValueText;
    engine::ComponentRef<engine::Button> m_MinusButton;
    engine::ComponentRef<engine::Button> m_PlusButton;
    std::vector<std::string> stringValues;
    int m_ValueIndex = 0;
    engine::UiEvent<UIOptionControl&> onChanged;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("m_ValueText", m_ValueText);
        v("m_MinusButton", m_MinusButton);
        v("m_PlusButton", m_PlusButton);
        v("stringValues", stringValues);
        v("m_ValueIndex", m_ValueIndex);
    }

    int valueIndex() const { return m_ValueIndex; }
    // A different index counts as a change (onChanged, the change sound, focus).
    void SetValueIndex(int index);
    int count() const { return static_cast<int>(stringValues.size()); }
    bool isSelected() const { return m_IsSelected; }
    void StepDown() { Step(-1); }
    void StepUp() { Step(1); }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnEvent(const EventArgs& args) override;

  private:
    void Step(int delta);
    void ValueChanged();
    void UpdateDisplay();

    bool m_IsSelected = false;
    engine::Handle<UIScreenManager> m_ScreenManager;
};

}  // namespace framework
