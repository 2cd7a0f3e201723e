/*
 * Answers whether a costume lacks its piece and whether a decoration may stand in a given room.
 */
#include "items/ItemData.h"

namespace game {

bool IsCostumeWithoutPiece(const IItemData& item) {
    const auto* costume = item.As<ItemCostume>();
    return costume && costume->pieceTemplate.empty();
}

bool ItemUserDeco::AllowedIn(DecoRoom room) const {
    switch (room) {
        case DecoRoom::start:
            return roomStart;
        case DecoRoom::bath:
            return roomBath;
        case DecoRoom::photo:
            return roomPhoto;
        case DecoRoom::disco:
            return roomDisco;
        case DecoRoom::trampoline:
            return roomTrampoline;
        case DecoRoom::garden:
            return garden;
        // These two values are not rooms, so they leave the switch and get false, as does a number
        // outside the enumeration.
        case DecoRoom::numRooms:
        case DecoRoom::undef:
            break;
    }
    return false;
}

}  // namespace game
