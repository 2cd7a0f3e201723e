#pragma once

// A scroll view that follows the focus sideways; it starts at its left end:
//
//   {"type": "UIHorizontalScrollRect", "m_ScrollRect": "menu/list"}

#include "framework/ui/UIScrollFollower.h"

namespace framework {

class UIHorizontalScrollRect : public UIScrollFollower {
    ENGINE_COMPONENT(UIHorizontalScrollRect)
  protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace framework
