#include "dog/DogSkinDisplay.h"

namespace game {

void DogSkinDisplay::Display(const DogSkin& skin) {
    displayedSkin_ = skin;
}
void DogSkinDisplay::OnPress() {}
void DogSkinDisplay::OnDestroy() {}

}  // namespace game
