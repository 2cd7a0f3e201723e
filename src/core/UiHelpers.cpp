/*
 * Three small components that attach behaviour to UI objects by looking up what they need when the
 * engine calls them; where the button, camera or graphic is absent they do nothing.
 */
#include "core/UiHelpers.h"

#include "core/Game.h"
#include "core/GameSounds.h"
#include "core/MinigameSwitcher.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace game {

void ClickSound::Awake() {
    if (auto* button = object().GetComponent<engine::Button>())
        listener_ = button->onClick.AddListener(
            [] { engine::Engine::Current().Service<GameSounds>().PlayButtonSound(); });
}

void ClickSound::OnDestroy() {
    // The listener is removed by the id kept from Awake, so other listeners on the same button
    // stay in place.
    if (auto* button = object().GetComponent<engine::Button>())
        button->onClick.RemoveListener(listener_);
}

void RenderActiveCanvas::OnEnable() {
    if (engine::SceneObject* cam = world().FindIncludingInactive("CanvasCamera"))
        if (auto* camera = cam->GetComponent<engine::Camera>())
            camera->SetEnabled(true);
}

void HideLoadingImage::Start() {
    if (auto* graphic = object().GetComponent<engine::Graphic>())
        graphic->color = ChosenColor();
}

}  // namespace game
