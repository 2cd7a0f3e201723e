#pragma once

// Tasks of menu flows: show or push a screen, pop it, and switch scenes through the loading flow.
//
//   {"type": "ShowUIScreenTask", "m_Screen": "menu/options", "m_ShowType": "Push"}
//   {"type": "PopUIScreenTask", "m_Screen": "menu/options"}
//   {"type": "LoadSceneTask", "m_Scene": {"m_SceneName": "demo_game"}}

#include <string_view>

#include "framework/messaging/AbstractTask.h"
#include "framework/scenes/SceneReference.h"
#include "framework/ui/UIScreen.h"
#include "platform/Reflection.h"

namespace framework {

class ShowUIScreenTask : public AbstractTask {
    ENGINE_COMPONENT(ShowUIScreenTask)
  public:
    enum class ShowType { None = 0, Push = 1, Show = 2 };

    engine::ComponentRef<UIScreen> m_Screen;
    ShowType m_ShowType = ShowType::Push;
    bool m_WaitForFinish = false;

    template <class V>
    void Fields(V& v) {
        v("m_Screen", m_Screen);
        v("m_ShowType", m_ShowType);
        v("m_WaitForFinish", m_WaitForFinish);
    }

  protected:
    void OnEnter() override;
    // Running while waiting for the screen to be fully visible.
    TaskResult OnUpdate() override;
};

class PopUIScreenTask : public AbstractTask {
    ENGINE_COMPONENT(PopUIScreenTask)
  public:
    engine::ComponentRef<UIScreen> m_Screen;
    bool m_WaitForFinish = false;

    template <class V>
    void Fields(V& v) {
        v("m_Screen", m_Screen);
        v("m_WaitForFinish", m_WaitForFinish);
    }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;
};

class LoadSceneTask : public AbstractTask {
    ENGINE_COMPONENT(LoadSceneTask)
  public:
    SceneReference m_Scene;

    template <class V>
    void Fields(V& v) {
        v("m_Scene", m_Scene);
    }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::ShowUIScreenTask::ShowType> {
    static constexpr std::string_view names[] = {"None", "Push", "Show"};
};
