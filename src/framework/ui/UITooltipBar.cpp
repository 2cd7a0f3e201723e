/*
 * Fills the two labels of the help bar and shows or hides it, treating each label and the animator
 * as optional.
 */
#include "framework/ui/UITooltipBar.h"

#include "framework/ui/UIScreen.h"
#include "platform/SceneObject.h"

namespace framework {

// The text is kept even without a label, so tooltip() still returns it.
void UITooltipBar::SetTooltip(std::string_view text) {
    m_Tooltip = std::string(text);
    if (engine::Text* label = m_Text.get())
        label->text = m_Tooltip;
}

// Hints appear in the fixed order move, back, OK, with spaces only between those present; a mask
// of 0 empties the label.
void UITooltipBar::SetKeyhelp(int mask) {
    engine::Text* label = m_Keyhelp.get();
    if (label == nullptr)
        return;
    std::string hints;
    auto add = [&](int flag, const LocaString& text) {
        if ((mask & flag) == 0 || !text.valid())
            return;
        if (!hints.empty())
            hints += "    ";
        hints += text.ToString();
    };
    add(Keyhelp_Move, m_MoveText);
    add(Keyhelp_Back, m_BackText);
    add(Keyhelp_OK, m_OkText);
    label->text = hints;
}

void UITooltipBar::SetVisible(bool visible) {
    engine::Animator* animator = m_Animator.get();
    if (animator == nullptr) {
        object().SetActive(visible);
        return;
    }
    // Activated before the fade-in is played; when hiding, the object stays active so that the
    // fade-out can run.
    if (visible)
        object().SetActive(true);
    animator->Play(visible ? "FadeIn" : "FadeOut", 0);
}

}  // namespace framework
