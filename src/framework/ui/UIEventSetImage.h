#pragma once

// Sets an image's picture when its tasks' events are delivered, and the pictures of its
// BeforeScreenEnter tasks whenever it is enabled:
//
//   {"type": "UIEventSetImage", "m_Trigger": "menu/main/play",
//    "m_Tasks": [{"type": 32, "target": "menu/main/play/icon", "sprite": "textures/ui/on.png"}]}

#include <vector>

#include "framework/ui/AbstractUIEvent.h"
#include "platform/Reflection.h"
#include "platform/ui/Image.h"

namespace framework {

class UIEventSetImage : public AbstractUIEvent {
    ENGINE_COMPONENT(UIEventSetImage)
  public:
    struct Task {
        UIEventTypes type = 0;
        engine::ComponentRef<engine::Image> target;
        engine::AssetPath sprite;

        template <class V>
        void Fields(V& v) {
            v("type", type);
            v("target", target);
            v("sprite", sprite);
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
