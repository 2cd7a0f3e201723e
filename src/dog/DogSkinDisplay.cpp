#include "dog/DogSkinDisplay.h"

namespace game {

void DogSkinDisplay::Display(const DogSkin& skin) {
    displayedSkin_ = skin;
    label_ = skin.name;
    if (engine::Text* text = nameDisplay.get())
        text->SetText(label_);
    RemoveListener();
    if (engine::Button* button = skinSeter.get()) {
        listener_ = button->onClick.AddListener([this] { OnPress(); });
        listenedButton_ = button->handle<engine::Button>();
    }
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
    RemoveListener();
}

}  // namespace game
