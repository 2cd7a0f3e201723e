#include "dog/DogSkinner.h"

namespace game {

void DogSkinner::Start() {}
void DogSkinner::SetSkin(const DogSkin&) {}
const DogMaterial* DogSkinner::appliedMaterial() const {
    return nullptr;
}

}  // namespace game
