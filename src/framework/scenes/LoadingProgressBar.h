#pragma once

// The bar of the loading scene: stretches its fill to the share of the target scene loaded so
// far (Loading::progress()).
//
//   {"type": "LoadingProgressBar", "m_Fill": "menu/loading/bar/fill", "m_Width": 600}

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/ui/RectTransform.h"

namespace framework {

class LoadingProgressBar : public engine::Component {
    ENGINE_COMPONENT(LoadingProgressBar)
  public:
    engine::ComponentRef<engine::RectTransform> m_Fill;
    float m_Width = 100;  // of the fill when everything has loaded

    template <class V>
    void Fields(V& v) {
        v("m_Fill", m_Fill);
        v("m_Width", m_Width);
    }

  protected:
    void Update() override;
};

}  // namespace framework
