#pragma once

#include <string_view>
#include <vector>

#include "dog/DogSkin.h"
#include "minigames/IMinigame.h"
#include "platform/Handle.h"

namespace game {

class DogSkinDisplay;

// The screen on which the player chooses the puppy's breed: one button per breed in the menu's
// selection list, the one chosen last framed. A press dresses the dog, remembers the choice
// (preference "LastDogSelected") and goes back to the minigame the player came from.
class MinigameDogSelection : public IMinigame {
    ENGINE_COMPONENT(MinigameDogSelection)
  public:
    static constexpr std::string_view kPreferenceKey = "LastDogSelected";

    engine::ObjectRef currentDog;
    engine::ObjectRef title;  // a text label that shows the localized "DOGSELECTION_TITLE"

    template <class V>
    void Fields(V& v) {
        IMinigame::Fields(v);
        v("currentDog", currentDog);
        v("title", title);
    }

    // The breed buttons below the menu's selection list, in child order.
    std::vector<engine::Handle<DogSkinDisplay>> dogList;
    // Index in dogList of the breed chosen last; -1 when that breed has no button.
    int currrentSelectedDog = 0;

    void SetSkin(const DogSkin& skin);
    // Leaves the selection (once): back to where the player came from, or to the bedroom.
    void StartGame();
    void InitDogList();
    void GetSelectedDog();
    void ResetDogSelection();
    void SetDogIndex(const DogSkin& skin);

    void DeInit() override;
    void OnItemDrag(const InteractionItem&) override {}
    void OnItemDrop(const InteractionItem&, engine::Vec2) override {}
    void OnItemCancel(const InteractionItem&) override {}
    void OnIdleAnimation() override {}
    void OnActionComplete() override {}
    bool StandardButtonsVisible() override { return false; }
    void OnEscape() override {}
    bool IsInIdleState() override { return false; }

  protected:
    void Start() override;

  private:
    bool leaving_ = false;
};

}  // namespace game
