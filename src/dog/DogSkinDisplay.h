#pragma once

#include <functional>
#include <string>

#include "dog/DogSkin.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

// A breed button of the dog selection: shows the breed's label and picture; a press chooses the
// breed and then starts the game from the selection.
class DogSkinDisplay : public engine::Component {
    ENGINE_COMPONENT(DogSkinDisplay)
  public:
    engine::ComponentRef<engine::Text> nameDisplay;
    engine::ComponentRef<engine::Button> skinSeter;
    engine::ObjectRef selectionFrame;  // shown on the breed chosen last

    template <class V>
    void Fields(V& v) {
        v("nameDisplay", nameDisplay);
        v("skinSeter", skinSeter);
        v("selectionFrame", selectionFrame);
    }

    // What a press does, in this order; the selection scene fills them.
    std::function<void(const DogSkin&)> chooseSkin;
    std::function<void()> startGame;

    void Display(const DogSkin& skin);
    void ShowSelectionFrame(bool show);
    bool selectionFrameShown() const;
    // A press of the button (also what its click listener calls).
    void OnPress();

    const DogSkin& displayedSkin() const { return displayedSkin_; }
    const std::string& label() const { return label_; }
    const engine::AssetPath& picture() const { return displayedSkin_.smallDisplaySprite; }

  protected:
    void OnDestroy() override;

  private:
    void RemoveListener();

    DogSkin displayedSkin_;
    std::string label_;
    engine::Handle<engine::Button> listenedButton_;
    int listener_ = 0;
};

}  // namespace game
