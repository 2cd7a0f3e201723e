#include "framework/ui/UIButtonShortcut.h"

#include <algorithm>

#include "framework/EngineState.h"
#include "framework/effects/HiddenComponent.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/RectTransform.h"

namespace framework {

namespace {

struct ShortcutState final : engine::EngineService {
    UIButtonShortcut::Chooser chooser;
    float lastExecuteTime = -1000;
};

float Now() {
    const engine::Time* time = CurrentTime();
    return time ? static_cast<float>(time->unscaledTime()) : 0.0f;
}

bool Inside(const engine::SceneObject* o, const engine::SceneObject& ancestor) {
    for (; o != nullptr; o = o->parent())
        if (o == &ancestor)
            return true;
    return false;
}

}  // namespace

void UIButtonShortcut::SetChooser(Chooser chooser) {
    if (ShortcutState* state = CurrentState<ShortcutState>())
        state->chooser = std::move(chooser);
}

float UIButtonShortcutManager::lastExecuteTime() {
    const ShortcutState* state = FindCurrentState<ShortcutState>();
    return state ? state->lastExecuteTime : -1000.0f;
}

bool UIButtonShortcut::Reachable(engine::Button& target) const {
    if (!target.object().activeInHierarchy() || !target.IsInteractable())
        return false;
    engine::Engine* e = CurrentEngine();
    const auto* rect = target.GetComponent<engine::RectTransform>();
    if (e == nullptr || rect == nullptr)
        return false;
    const engine::Rect r = rect->canvasRect();
    for (const engine::RaycastResult& hit :
         e->Service<engine::EventSystem>().RaycastAll(r.center())) {
        const engine::SceneObject* o = hit.gameObject();
        if (o == &target.object())
            return true;
        if (o != nullptr && !Inside(o, target.object()))
            return false;  // covered by another element
    }
    return false;
}

void UIButtonShortcut::Update() {
    const UIButtonShortcutId* id = m_ShortcutId.get();
    if (id == nullptr || Now() < UIButtonShortcutManager::lastExecuteTime() + k_PressDelay ||
        !id->IsTriggered())
        return;
    engine::Button* target = m_Button.get();
    if (target == nullptr || !Reachable(*target))
        return;
    if (auto* manager = HiddenComponent<UIButtonShortcutManager>(k_ManagerName, true))
        manager->Queue(target->object());
}

void UIButtonShortcutManager::Queue(engine::SceneObject& button) {
    if (std::find(m_Buttons.begin(), m_Buttons.end(), &button) == m_Buttons.end())
        m_Buttons.push_back(button.handle());
}

void UIButtonShortcutManager::LateUpdate() {
    std::vector<engine::SceneObject*> queued;
    for (const engine::Handle<engine::SceneObject>& h : m_Buttons)
        if (engine::SceneObject* o = h.get())
            queued.push_back(o);
    m_Buttons.clear();
    ShortcutState* state = CurrentState<ShortcutState>();
    if (queued.empty() || state == nullptr ||
        Now() < state->lastExecuteTime + UIButtonShortcut::k_PressDelay)
        return;
    engine::SceneObject* chosen = state->chooser ? state->chooser(queued) : nullptr;
    if (chosen == nullptr)
        chosen = queued.front();
    engine::Engine* e = CurrentEngine();
    engine::BaseEventData submit(e ? &e->Service<engine::EventSystem>() : nullptr);
    engine::ui_events::Execute<engine::SubmitHandler>(
        chosen, [&](engine::SubmitHandler& handler) { handler.OnSubmit(submit); });
    state->lastExecuteTime = Now();
}

}  // namespace framework
