/*
 * Acts once on entry to change the active screen or scene; the two screen tasks can then hold
 * their flow by polling the screen's visibility. The manager is reached through the screen itself,
 * so without either of them entry does nothing.
 */
#include "framework/messaging/ScreenTasks.h"

#include "framework/scenes/Loading.h"
#include "framework/ui/UIScreenManager.h"
#include "platform/SceneObject.h"

namespace framework {

void ShowUIScreenTask::OnEnter() {
    UIScreen* screen = m_Screen.get();
    UIScreenManager* manager = screen ? screen->screenManager() : nullptr;
    if (manager == nullptr)
        return;
    // None matches neither branch, so such a task can still wait for a screen that something else
    // shows.
    if (m_ShowType == ShowType::Show)
        manager->ShowScreen(screen);
    else if (m_ShowType == ShowType::Push)
        manager->PushScreen(screen);
}

TaskResult ShowUIScreenTask::OnUpdate() {
    const UIScreen* screen = m_Screen.get();
    return m_WaitForFinish && screen && screen->visibility() < 1 ? TaskResult::Running
                                                                 : TaskResult::Success;
}

void PopUIScreenTask::OnEnter() {
    UIScreen* screen = m_Screen.get();
    UIScreenManager* manager = screen ? screen->screenManager() : nullptr;
    // PopScreen() names no screen, so this check keeps the task from popping a different one.
    if (manager != nullptr && manager->activeScreen() == screen)
        manager->PopScreen();
}

TaskResult PopUIScreenTask::OnUpdate() {
    const UIScreen* screen = m_Screen.get();
    const UIScreenManager* manager = screen ? screen->screenManager() : nullptr;
    const bool stillActive = manager && manager->activeScreen() == screen;
    // stillActive implies a non-null screen, because manager is only set from one; it must be
    // tested before visibility() is read.
    return stillActive && m_WaitForFinish && screen->visibility() > 0 ? TaskResult::Running
                                                                      : TaskResult::Success;
}

void LoadSceneTask::OnEnter() {
    Loading::LoadScene(m_Scene, {});
}

}  // namespace framework
