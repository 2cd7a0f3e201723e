/*
 * Fills one breed button and turns its press into two callbacks. Display copies the breed, so a
 * press hands chooseSkin that copy, not the caller's object. The click listener's id and button
 * are remembered together, so the listener comes off the right button even if skinSeter has
 * changed since.
 */
#include "dog/DogSkinDisplay.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"

namespace game {

void DogSkinDisplay::Display(const DogSkin& skin) {
    displayedSkin_ = skin;
    label_ = skin.name;
    if (engine::Text* text = nameDisplay.get())
        text->SetText(label_);
    // Without this, displaying a second breed would leave two listeners, and one press would
    // choose and start twice.
    RemoveListener();
    if (engine::Button* button = skinSeter.get()) {
        if (auto* image = button->GetComponent<engine::Image>();
            image && !skin.smallDisplaySprite.empty())
            image->SetSprite(engine::Engine::Current().Service<engine::CanvasSystem>().LoadTexture(
                skin.smallDisplaySprite.path));
        listener_ = button->onClick.AddListener([this] { OnPress(); });
        listenedButton_ = button->handle<engine::Button>();
    }
}

void DogSkinDisplay::ShowSelectionFrame(bool show) {
    if (engine::SceneObject* frame = selectionFrame.get())
        frame->SetActive(show);
}

bool DogSkinDisplay::selectionFrameShown() const {
    const engine::SceneObject* frame = selectionFrame.get();
    return frame && frame->activeSelf();
}

void DogSkinDisplay::OnPress() {
    if (chooseSkin)
        chooseSkin(displayedSkin_);
    if (startGame)
        startGame();
}

void DogSkinDisplay::RemoveListener() {
    if (engine::Button* button = listenedButton_.get())
        button->onClick.RemoveListener(listener_);
    listenedButton_.reset();
    listener_ = 0;
}

void DogSkinDisplay::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    RemoveListener();
}

}  // namespace game
