#pragma once

#include <string>
#include <string_view>

#include "base/DecoRoom.h"
#include "base/DogBone.h"
#include "base/Season.h"
#include "platform/Reflection.h"

namespace game {

// The seven kinds of catalogue record. Every record knows its kind, so code tells them apart
// without casts (`item.kind == ItemKind::food`) and `As<ItemFood>()` gives the typed record.
enum class ItemKind : std::int32_t { food, toy, wash, costume, disco, garden, userDeco };

// Base of every catalogue item.
struct IItemData {
    std::string id;  // unique, compared exactly ("toy_bone")
    engine::AssetPath sprite;
    bool consumable = false;   // used up one at a time; otherwise owned at most once
    bool defaultItem = false;  // owned from the start with count 1
    Season season = Season::undef;
    bool giftable = true;
    int gift_start = 0;  // lowest gift level at which it may be in a level gift
    bool diggable = false;
    bool gardenEasterGift = false;
    int randBonus = 0;  // enters the level gift pools randBonus + 1 times

    virtual ~IItemData() = default;
    virtual ItemKind kind() const = 0;

    template <class T>
    const T* As() const {
        return kind() == T::kKind ? static_cast<const T*>(this) : nullptr;
    }
    template <class T>
    bool Is() const {
        return kind() == T::kKind;
    }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("sprite", sprite);
        v("consumable", consumable);
        v("defaultItem", defaultItem);
        v("season", season);
        v("giftable", giftable);
        v("gift_start", gift_start);
        v("diggable", diggable);
        v("gardenEasterGift", gardenEasterGift);
        v("randBonus", randBonus);
    }

  protected:
    IItemData() = default;
    IItemData(const IItemData&) = default;
    IItemData& operator=(const IItemData&) = default;
};

// An item the player hands to the dog: the dog's animation sets for the moments of the drag.
// An empty name lets the scene use its standard set.
struct InteractionItem : IItemData {
    std::string dragAni;      // once, when the item is picked up
    std::string dragLoopAni;  // looped while it is dragged
    std::string dropAni;      // when it is given to the dog
    std::string cancelAni;    // when the drag ends away from the dog

    template <class V>
    void Fields(V& v) {
        IItemData::Fields(v);
        v("dragAni", dragAni);
        v("dragLoopAni", dragLoopAni);
        v("dropAni", dropAni);
        v("cancelAni", cancelAni);
    }
};

struct ItemFood : InteractionItem {
    static constexpr ItemKind kKind = ItemKind::food;
    ItemKind kind() const override { return kKind; }
    int xpBonus = 0;
    std::string particle;                     // effect created when eaten; empty = none
    DogBone particleParent = DogBone::undef;  // undef: the effect keeps its own position

    template <class V>
    void Fields(V& v) {
        InteractionItem::Fields(v);
        v("xpBonus", xpBonus);
        v("particle", particle);
        v("particleParent", particleParent);
    }
};

struct ItemToy : InteractionItem {
    static constexpr ItemKind kKind = ItemKind::toy;
    ItemKind kind() const override { return kKind; }
    int xpBonus = 0;
    engine::TemplateRef toyObject;
    DogBone parentBone = DogBone::undef;
    bool visibilityDelay = false;  // hidden until the dog's action starts

    template <class V>
    void Fields(V& v) {
        InteractionItem::Fields(v);
        v("xpBonus", xpBonus);
        v("toyObject", toyObject);
        v("parentBone", parentBone);
        v("visibilityDelay", visibilityDelay);
    }
};

enum class WashItemType : std::int32_t { shower = 0, shampoo = 1, sponge = 2, towel = 3 };

struct ItemWash : InteractionItem {
    static constexpr ItemKind kKind = ItemKind::wash;
    ItemKind kind() const override { return kKind; }
    int xpBonus = 0;
    WashItemType type = WashItemType::shower;
    engine::TemplateRef particleTemplate;
    engine::AssetPath sound;

    template <class V>
    void Fields(V& v) {
        InteractionItem::Fields(v);
        v("xpBonus", xpBonus);
        v("type", type);
        v("particleTemplate", particleTemplate);
        v("sound", sound);
    }
};

struct ItemCostume : InteractionItem {
    static constexpr ItemKind kKind = ItemKind::costume;
    ItemKind kind() const override { return kKind; }
    engine::TemplateRef pieceTemplate;  // missing: the costume counts as absent everywhere
    DogBone bone = DogBone::undef;

    template <class V>
    void Fields(V& v) {
        InteractionItem::Fields(v);
        v("pieceTemplate", pieceTemplate);
        v("bone", bone);
    }
};

struct ItemDisco : InteractionItem {
    static constexpr ItemKind kKind = ItemKind::disco;
    ItemKind kind() const override { return kKind; }
    std::string songName;

    template <class V>
    void Fields(V& v) {
        InteractionItem::Fields(v);
        v("songName", songName);
    }
};

enum class GardenItemType : std::int32_t { shitbag = 0 };

struct ItemGarden : InteractionItem {
    static constexpr ItemKind kKind = ItemKind::garden;
    ItemKind kind() const override { return kKind; }
    int xpBonus = 0;
    GardenItemType type = GardenItemType::shitbag;
    engine::TemplateRef particleTemplate;
    engine::AssetPath sound;

    template <class V>
    void Fields(V& v) {
        InteractionItem::Fields(v);
        v("xpBonus", xpBonus);
        v("type", type);
        v("particleTemplate", particleTemplate);
        v("sound", sound);
    }
};

// A room decoration; ids of a family share a prefix and the standard variant ends in "_std".
struct ItemUserDeco : InteractionItem {
    static constexpr ItemKind kKind = ItemKind::userDeco;
    ItemKind kind() const override { return kKind; }
    bool roomBath = false;
    bool roomStart = false;
    bool roomPhoto = false;
    bool roomDisco = false;
    bool roomTrampoline = false;
    bool garden = false;

    bool AllowedIn(DecoRoom room) const;

    template <class V>
    void Fields(V& v) {
        InteractionItem::Fields(v);
        v("roomBath", roomBath);
        v("roomStart", roomStart);
        v("roomPhoto", roomPhoto);
        v("roomDisco", roomDisco);
        v("roomTrampoline", roomTrampoline);
        v("garden", garden);
    }
};

// One inventory entry, also one entry of a level gift.
struct InventoryItem {
    const InteractionItem* item = nullptr;
    int count = 0;
};

// A costume with no piece to wear: treated as absent by every catalogue operation.
bool IsCostumeWithoutPiece(const IItemData& item);

}  // namespace game

template <>
struct engine::EnumNames<game::WashItemType> {
    static constexpr std::string_view names[] = {"shower", "shampoo", "sponge", "towel"};
};
template <>
struct engine::EnumNames<game::GardenItemType> {
    static constexpr std::string_view names[] = {"shitbag"};
};
