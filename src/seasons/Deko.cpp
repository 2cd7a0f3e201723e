/*
 * Switches a seasonal decoration between hidden and shown and plays its appearance. Start
 * registers the decoration with the DekoManager and asks it whether the id is already collected;
 * later the manager calls OnCollected, or SetVisible after it has read a savegame line. SetVisible
 * is where each of these paths ends, and it alone changes the renderers and the linked objects.
 */
#include "seasons/Deko.h"

#include "minigames/MinigameSupport.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/render/Renderer.h"
#include "seasons/DekoManager.h"

namespace game {

namespace {

void ShowRenderers(engine::SceneObject& object, bool show) {
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(show);
}

}  // namespace

void Deko::Start() {
    if (DekoManager* manager = DekoManager::instance()) {
        manager->AddSceneDeko(*this);
        SetVisible(manager->CheckVisibility(object().name()));
    } else {
        SetVisible(false);
    }
}

void Deko::SetVisible(bool visible) {
    // visible_ starts as false, so shownOnce_ lets the first call be traced even when it hides.
    // Later calls are traced only on a change, but the renderers are set every time.
    if (visible != visible_ || !shownOnce_)
        engine::Trace::Event("deko",
                             {{"id", std::string_view(object().name())}, {"visible", visible}});
    shownOnce_ = true;
    visible_ = visible;
    // The model's nodes are children of the decoration, so their renderers go with it.
    ShowRenderers(object(), visible);
    for (const engine::ObjectRef& child : childrenVisible)
        if (engine::SceneObject* shown = child.get()) {
            // Linked objects are deactivated as well, while the decoration itself only loses its
            // renderers.
            shown->SetActive(visible);
            ShowRenderers(*shown, visible);
        }
}

void Deko::OnCollected(engine::AudioSource* audio) {
    if (!onShowEffect.empty()) {
        bool placed = false;
        for (const engine::ObjectRef& position : onShowEffectPositions)
            if (engine::SceneObject* at = position.get()) {
                minigame_support::CreateEffect(onShowEffect, at->transform().position(),
                                               engine::Quat(1, 0, 0, 0));
                placed = true;
            }
        // A list holding only unresolved references also ends up here, so the effect still plays
        // once.
        if (!placed)
            minigame_support::CreateEffect(onShowEffect, transform().position(),
                                           engine::Quat(1, 0, 0, 0));
    }
    minigame_support::PlayOneShot(audio, onShowSound);
    SetVisible(true);
}

}  // namespace game
