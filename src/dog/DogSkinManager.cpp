#include "dog/DogSkinManager.h"

namespace game {

DogSkinManager* DogSkinManager::instance = nullptr;

void DogSkinManager::Awake() {}
void DogSkinManager::OnDestroy() {}
const DogSkin& DogSkinManager::GetLastSavedSkin() const {
    return defaultSkin;
}
const DogSkin& DogSkinManager::GetSkinForID(std::string_view) const {
    return defaultSkin;
}
void DogSkinManager::SaveSkin(const DogSkin&) const {}

}  // namespace game
