#pragma once

// A scroll view that follows the focus up and down; it starts at its top:
//
//   {"type": "UIVerticalScrollRect", "m_ScrollRect": "menu/list"}

#include "framework/ui/UIScrollFollower.h"

namespace framework {

class UIVerticalScrollRect : public UIScrollFollower {
    ENGINE_COMPONENT(UIVerticalScrollRect)
  protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace framework
