#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/DecoRoom.h"
#include "items/ItemData.h"
#include "platform/Component.h"

namespace engine {
class Random;
}

namespace game {

// The seven authored item lists, as a record both the catalogue file and `Items` carry.
struct ItemLists {
    std::vector<ItemFood> itemsFood;
    std::vector<ItemToy> itemsToy;
    std::vector<ItemWash> itemsWash;
    std::vector<ItemCostume> itemsCostume;
    std::vector<ItemDisco> itemsDisco;
    std::vector<ItemGarden> itemsGarden;
    std::vector<ItemUserDeco> itemsUserDeco;

    template <class V>
    void Fields(V& v) {
        v("itemsFood", itemsFood);
        v("itemsToy", itemsToy);
        v("itemsWash", itemsWash);
        v("itemsCostume", itemsCostume);
        v("itemsDisco", itemsDisco);
        v("itemsGarden", itemsGarden);
        v("itemsUserDeco", itemsUserDeco);
    }
    // Puts `other`'s records behind this one's, list by list.
    void Append(const ItemLists& other);
};

// A catalogue file is a template whose root carries this component
// (assets/catalog/items/catalog.json); `Items` copies its lists at creation.
class ItemCatalog : public engine::Component, public ItemLists {
    ENGINE_COMPONENT(ItemCatalog)
  public:
    template <class V>
    void Fields(V& v) {
        ItemLists::Fields(v);
    }
};

// The catalogue of every item and the inventory: which items the player owns, how many.
// Lives on the game-logic object for the whole run.
class Items : public engine::Component, public ItemLists {
    ENGINE_COMPONENT(Items)
  public:
    Items();
    ~Items() override;

    // The authored lists (ItemLists) are inline or taken from `catalog`, appended behind the
    // inline ones.
    engine::TemplateRef catalog;

    template <class V>
    void Fields(V& v) {
        ItemLists::Fields(v);
        v("catalog", catalog);
    }

    // The catalogue of the current engine (the first one made), or null.
    static Items* instance();
    // Set by the care room once its welcome decoration is out; not saved.
    bool startUpItemsPlaced = false;

    // Counts of distinct owned decorations per room, indexed by DecoRoom.
    std::array<int, kNumDecoRooms> numUserDecoProRoom{};
    // The whole catalogue: food, toy, wash, costume, disco, garden, decoration.
    std::vector<const InteractionItem*> itemsAll;
    // At most one entry per item, in order of first entry; never removed (count 0 when used up).
    std::vector<InventoryItem> itemsInventory;

    // Rebuilds `itemsAll` from the lists and enters the default items (count 1). Runs at
    // creation; call again after changing the lists in code.
    void CreateCatalog();

    // Adds `_count` of an item: the record, or null for an unknown id or an absent costume.
    const InteractionItem* AddToInventory(std::string_view _id, int _count);
    // Uses one piece; false when nothing is left afterwards or there is no entry.
    bool UseInventoryItem(const IItemData& _item);
    bool IsInInventory(const IItemData& _item) const;
    bool IsInInventory(std::string_view _id) const;
    // The count of the item's entry; 0 without one.
    int GetCount(const IItemData& _item) const;
    // Logs "Item-ID not found: <id>" and gives null for an unknown id.
    const InteractionItem* GetItem(std::string_view _id) const;

    std::vector<const InteractionItem*> GetAllowedGiftItems(int _level) const;
    // Null when no item qualifies.
    const InteractionItem* GetDigItem() const;
    const InteractionItem* GetGardenEasterGiftItem() const;
    // With an explicit season and random source (what the two above use).
    const InteractionItem* GetDigItem(Season current, engine::Random& random) const;
    const InteractionItem* GetGardenEasterGiftItem(engine::Random& random) const;
    std::vector<const InteractionItem*> GetAllowedGiftItems(int _level, Season current) const;

    int CountFoodInInventory() const;
    int CountToysInInventory() const;
    int CountWashInInventory() const;
    int CountCostumesInInventory() const;
    int CountGardenInInventory() const;
    int CountDiscoInInventory() const;
    int CountDecoInInventory() const;

    void UpdateDecoProRoom();
    int GetNumDecoForRoom(DecoRoom _room) const;

    // The Items line of the savegame: "n|id|count|...|", the inventory in its order, then the
    // saved entries the catalogue has no item for, unchanged. Room items not yet tapped and
    // items flying to the panel are written as owned.
    std::string GetSaveData() const;
    // Reads the Items line; false (with a log line) when a count is not a number, after which
    // the caller abandons the savegame. Entries read before the fault stay. An entry whose item
    // the catalogue lacks (a damaged catalogue, an item a later version removed) is kept as it
    // is for the next save; a negative number of entries reads none.
    bool SetSaveData(int _version, std::string_view _in);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct UnknownSavedEntry {
        std::string id;
        std::string count;  // as it was written
    };
    std::vector<UnknownSavedEntry> unknownSavedEntries_;

    // AddToInventory on a list of entries (the inventory or a copy of it).
    const InteractionItem* AddTo(std::vector<InventoryItem>& list, std::string_view _id,
                                 int _count) const;
    // The ids of the room items lying about and of the items flying into the panel.
    static std::vector<std::string> ItemsOnTheirWay();
    InventoryItem* FindEntry(const IItemData& item);
    const InventoryItem* FindEntry(const IItemData& item) const;
    int CountKind(ItemKind kind) const;
    void TakeCatalogFile();
};

}  // namespace game
