#pragma once

#include <functional>
#include <string>

#include "dog/DogSkin.h"
#include "platform/Component.h"

namespace game {

// A breed button of the dog selection: shows the breed's label and picture; a press chooses the
// breed and starts the game from the selection.
class DogSkinDisplay : public engine::Component {
    ENGINE_COMPONENT(DogSkinDisplay)
  public:
    // What a press does, in this order (filled by the selection scene).
    std::function<void(const DogSkin&)> chooseSkin;
    std::function<void()> startGame;

    void Display(const DogSkin& skin);
    // The button was pressed.
    void OnPress();

    const DogSkin& displayedSkin() const { return displayedSkin_; }
    const std::string& label() const { return label_; }
    const std::string& picture() const { return picture_; }

  protected:
    void OnDestroy() override;

  private:
    DogSkin displayedSkin_;
    std::string label_;
    std::string picture_;
    bool shown_ = false;
};

}  // namespace game
