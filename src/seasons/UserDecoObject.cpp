/*
 * Registers a decoratable object with the manager, if there is one.
 */
#include "seasons/UserDecoObject.h"

#include "seasons/UserDecoManager.h"

namespace game {

void UserDecoObject::Start() {
    if (UserDecoManager* manager = UserDecoManager::instance())
        manager->AddObject(*this);
}

}  // namespace game
