#pragma once

// Turns an object about its z axis at a steady speed in real time (a busy spinner):
//
//   {"type": "UIRotate", "m_Transform": "loadingMenu/wait/spinner", "m_Speed": -180}

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace framework {

class UIRotate : public engine::Component {
    ENGINE_COMPONENT(UIRotate)
  public:
    engine::ObjectRef m_Transform;  // its own object when unset
    float m_Speed = 0;              // degrees per second

    template <class V>
    void Fields(V& v) {
        v("m_Transform", m_Transform);
        v("m_Speed", m_Speed);
    }

  protected:
    void Update() override;
};

}  // namespace framework
