/*
 * Registers the component types of the seasons with the registry it is given, one call per type,
 * so a new seasonal component needs a call of its own here to be registered along with them.
 */
#include "seasons/SeasonsComponents.h"

#include "platform/ComponentRegistry.h"
#include "seasons/Deko.h"
#include "seasons/DekoManager.h"
#include "seasons/Snowglobe.h"
#include "seasons/SpecialGift.h"
#include "seasons/SpecialGiftManager.h"
#include "seasons/UserDecoManager.h"
#include "seasons/UserDecoModel.h"
#include "seasons/UserDecoTexture.h"

namespace game {

void RegisterSeasonsComponents(engine::ComponentRegistry& registry) {
    registry.Register<SpecialGiftManager>();
    registry.Register<SpecialGift>();
    registry.Register<Snowglobe>();
    registry.Register<DekoManager>();
    registry.Register<Deko>();
    registry.Register<UserDecoManager>();
    registry.Register<UserDecoModel>();
    registry.Register<UserDecoTexture>();
}

}  // namespace game
