/*
 * Keeps the item catalogue and the player's inventory. Awake merges the catalogue file into the
 * typed lists, then builds itemsAll as pointers to their records; inventory entries point at the
 * same records. Adding, using and loading work on itemsInventory, and the decoration counts per
 * room are recomputed from it. Gift and dig choices filter the catalogue by what is owned. Saving
 * writes the inventory, the items still on their way and the entries the catalogue could not take,
 * and loading reads that line back.
 */
#include "items/Items.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "base/Calendar.h"
#include "items/FlyingItemManager.h"
#include "items/Inventory.h"
#include "items/ItemSprite.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"

namespace game {

namespace {

// The season the installation is configured for: item seasons are compared with it.
Season ConfiguredSeason() {
    // Without an engine the season is undef, and GetAllowedGiftItems then offers seasonless items
    // only.
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->Service<Calendar>().season() : Season::undef;
}

}  // namespace

Items::Items() = default;
Items::~Items() = default;

Items* Items::instance() {
    return engine::SingleInstance<Items>::Find();
}

void Items::Awake() {
    engine::SingleInstance<Items>::Of(engine::Engine::Current()).Claim(*this);
    object().root()->SetKeepOnLoad(true);
    // The file has to be merged before CreateCatalog takes the addresses of the records, since
    // growing the lists later can move them.
    TakeCatalogFile();
    CreateCatalog();
}

void Items::OnDestroy() {
    engine::SingleInstance<Items>::Of(engine::Engine::Current()).Release(*this);
}

// The copies go behind the records already here, so when an id occurs in both, the one that was
// here first keeps winning the lookups.
void ItemLists::Append(const ItemLists& other) {
    auto append = [](auto& into, const auto& from) {
        into.insert(into.end(), from.begin(), from.end());
    };
    append(itemsFood, other.itemsFood);
    append(itemsToy, other.itemsToy);
    append(itemsWash, other.itemsWash);
    append(itemsCostume, other.itemsCostume);
    append(itemsDisco, other.itemsDisco);
    append(itemsGarden, other.itemsGarden);
    append(itemsUserDeco, other.itemsUserDeco);
}

void Items::TakeCatalogFile() {
    if (catalog.empty())
        return;
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e)
        return;
    engine::SceneObject* file = e->loader().Instantiate(catalog.path);
    ItemCatalog* lists = file ? file->GetComponent<ItemCatalog>() : nullptr;
    if (!lists) {
        engine::Log::Error("Items: the catalogue " + catalog.path +
                           " has no ItemCatalog on its root; the catalogue stays as authored");
    } else {
        Append(*lists);
    }
    // The records were copied, so the instance can go; it goes as well when it carried no
    // ItemCatalog.
    if (file)
        e->world().Destroy(*file);
    // Cleared so that a second call cannot append the same records again.
    catalog = {};
}

// Also resets the inventory to the default items, so it has to run before a savegame is loaded.
void Items::CreateCatalog() {
    itemsAll.clear();
    itemsInventory.clear();
    auto add = [this](const auto& list) {
        for (const auto& item : list)
            itemsAll.push_back(&item);
    };
    add(itemsFood);
    add(itemsToy);
    add(itemsWash);
    add(itemsCostume);
    add(itemsDisco);
    add(itemsGarden);
    add(itemsUserDeco);
    // Compares each record with those before it and warns at most once for it. Both records stay
    // in itemsAll, where a search by id stops at the earlier one.
    for (std::size_t i = 0; i < itemsAll.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (itemsAll[j]->id == itemsAll[i]->id) {
                engine::Log::Warning("Items: the id " + itemsAll[i]->id +
                                     " is in the catalogue twice; the first record counts");
                break;
            }
    for (const InteractionItem* item : itemsAll)
        if (item->defaultItem && !IsCostumeWithoutPiece(*item))
            itemsInventory.push_back({item, 1});
    UpdateDecoProRoom();
}

// Compares addresses, not ids: the argument must be the catalogue's own record, as a copy with the
// same id is not found.
InventoryItem* Items::FindEntry(const IItemData& item) {
    for (InventoryItem& entry : itemsInventory)
        if (entry.item == &item)
            return &entry;
    return nullptr;
}

const InventoryItem* Items::FindEntry(const IItemData& item) const {
    return const_cast<Items*>(this)->FindEntry(item);
}

// AddTo leaves the room counts alone because it also fills the copy made for saving, so the
// refresh happens here.
const InteractionItem* Items::AddToInventory(std::string_view _id, int _count) {
    const InteractionItem* record = AddTo(itemsInventory, _id, _count);
    if (record && record->Is<ItemUserDeco>())
        UpdateDecoProRoom();
    return record;
}

// Null means that the id is unknown or names a costume without a piece; the list is then
// unchanged.
const InteractionItem* Items::AddTo(std::vector<InventoryItem>& list, std::string_view _id,
                                    int _count) const {
    const InteractionItem* record = nullptr;
    for (const InteractionItem* item : itemsAll)
        if (item->id == _id) {
            record = item;
            break;
        }
    if (!record || IsCostumeWithoutPiece(*record))
        return nullptr;
    for (InventoryItem& entry : list) {
        if (entry.item != record)
            continue;
        // Saturating: counts read from a savegame may be as large as an int holds.
        const long long sum = static_cast<long long>(entry.count) + _count;
        // A consumable at 3 ends at 5 when given 2, and at 0 when given -5. An owned item that is
        // not consumable stays at 1 however many are added.
        entry.count = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
        if (entry.count < 0)
            entry.count = 0;
        else if (!record->consumable && entry.count >= 1)
            entry.count = 1;
        return record;
    }
    // The first entry of a variant brings the standard one of its family along: "rug_red" is cut
    // to "rug" and "rug_std" is added, if the catalogue has it. The recursion ends there because
    // that id contains "_std". It must stay outside the loop above, since its push_back can move
    // the entries that loop refers to.
    if (record->Is<ItemUserDeco>() && record->id.find("_std") == std::string::npos) {
        const std::size_t cut = record->id.rfind('_');
        if (cut != std::string::npos)
            AddTo(list, record->id.substr(0, cut) + "_std", 1);
    }
    // A new entry takes the count as given, but never a negative one.
    list.push_back({record, std::max(0, _count)});
    return record;
}

// For a consumable the result tells whether any are left: 2 drops to 1 and gives true, 1 drops to
// 0 and gives false. The used-up entry stays in the list with count 0, so ownership has to be
// judged by the count, not by finding an entry.
bool Items::UseInventoryItem(const IItemData& _item) {
    InventoryItem* entry = FindEntry(_item);
    if (!entry)
        return false;
    if (!_item.consumable)
        return true;
    entry->count -= 1;
    const bool left = entry->count > 0;
    if (!left)
        entry->count = 0;
    if (_item.Is<ItemUserDeco>())
        UpdateDecoProRoom();
    return left;
}

bool Items::IsInInventory(const IItemData& _item) const {
    const InventoryItem* entry = FindEntry(_item);
    return entry && entry->count > 0;
}

int Items::GetCount(const IItemData& _item) const {
    const InventoryItem* entry = FindEntry(_item);
    return entry ? entry->count : 0;
}

bool Items::IsInInventory(std::string_view _id) const {
    for (const InventoryItem& entry : itemsInventory)
        if (entry.item->id == _id)
            return entry.count > 0;
    return false;
}

const InteractionItem* Items::GetItem(std::string_view _id) const {
    for (const InteractionItem* item : itemsAll)
        if (item->id == _id)
            return item;
    engine::Log::Warning("Item-ID not found: " + std::string(_id));
    return nullptr;
}

std::vector<const InteractionItem*> Items::GetAllowedGiftItems(int _level) const {
    return GetAllowedGiftItems(_level, ConfiguredSeason());
}

// An item with gift_start 5 is left out at level 4 and let in at level 5. Season undef fits at any
// time. Consumables can be offered repeatedly, other items only while they are not owned, so the
// result may be empty.
std::vector<const InteractionItem*> Items::GetAllowedGiftItems(int _level, Season current) const {
    std::vector<const InteractionItem*> out;
    for (const InteractionItem* item : itemsAll) {
        if (!item->giftable || IsCostumeWithoutPiece(*item) || _level < item->gift_start)
            continue;
        if (item->season != Season::undef && item->season != current)
            continue;
        if (item->consumable || !IsInInventory(*item))
            out.push_back(item);
    }
    return out;
}

const InteractionItem* Items::GetDigItem() const {
    return GetDigItem(ConfiguredSeason(), engine::Engine::Current().random());
}

// Here the season gives precedence instead of excluding items: the first candidate in catalogue
// order that is not consumable and belongs to the current season is returned without a random
// draw. Once owned, it is no longer a candidate, and the next seasonal one takes its place.
const InteractionItem* Items::GetDigItem(Season current, engine::Random& random) const {
    std::vector<const InteractionItem*> candidates;
    for (const InteractionItem* item : itemsAll)
        if (item->diggable && !IsCostumeWithoutPiece(*item) &&
            (item->consumable || !IsInInventory(*item)))
            candidates.push_back(item);
    // Without this test, seasonless items would match a current season of undef and bypass the
    // draw.
    if (current != Season::undef)
        for (const InteractionItem* item : candidates)
            if (!item->consumable && item->season == current)
                return item;
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(candidates.size())))];
}

const InteractionItem* Items::GetGardenEasterGiftItem() const {
    return GetGardenEasterGiftItem(engine::Engine::Current().random());
}

const InteractionItem* Items::GetGardenEasterGiftItem(engine::Random& random) const {
    std::vector<const InteractionItem*> candidates;
    for (const InteractionItem* item : itemsAll)
        if (item->gardenEasterGift && !IsCostumeWithoutPiece(*item) &&
            (item->consumable || !IsInInventory(*item)))
            candidates.push_back(item);
    // With no candidates there is no valid index to draw.
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(candidates.size())))];
}

// Adds up counts, not entries: 3 of one food and 2 of another make 5.
int Items::CountKind(ItemKind kind) const {
    int sum = 0;
    for (const InventoryItem& entry : itemsInventory)
        if (entry.count > 0 && entry.item->kind() == kind)
            sum += entry.count;
    return sum;
}

int Items::CountFoodInInventory() const {
    return CountKind(ItemKind::food);
}
int Items::CountToysInInventory() const {
    return CountKind(ItemKind::toy);
}
int Items::CountWashInInventory() const {
    return CountKind(ItemKind::wash);
}
int Items::CountCostumesInInventory() const {
    return CountKind(ItemKind::costume);
}
int Items::CountGardenInInventory() const {
    return CountKind(ItemKind::garden);
}
int Items::CountDiscoInInventory() const {
    return CountKind(ItemKind::disco);
}
int Items::CountDecoInInventory() const {
    return CountKind(ItemKind::userDeco);
}

// Starts from zero each time, so repeated calls do no harm. Unlike CountKind it ignores how many
// are owned: a decoration allowed in two rooms adds 1 to both, even with a count of 4.
void Items::UpdateDecoProRoom() {
    numUserDecoProRoom.fill(0);
    for (const InventoryItem& entry : itemsInventory) {
        const auto* deco = entry.item->As<ItemUserDeco>();
        if (!deco || entry.count <= 0)
            continue;
        for (int room = 0; room < kNumDecoRooms; ++room)
            if (deco->AllowedIn(static_cast<DecoRoom>(room)))
                ++numUserDecoProRoom[static_cast<std::size_t>(room)];
    }
}

// Reads the stored numbers, which are as fresh as the last UpdateDecoProRoom. A value outside the
// rooms gives 0 instead of indexing past the array.
int Items::GetNumDecoForRoom(DecoRoom _room) const {
    const int index = static_cast<int>(_room);
    if (index < 0 || index >= kNumDecoRooms)
        return 0;
    return numUserDecoProRoom[static_cast<std::size_t>(index)];
}

std::vector<std::string> Items::ItemsOnTheirWay() {
    std::vector<std::string> ids;
    // Static decorations are skipped because they are not inventory items and must not be saved as
    // owned.
    if (const FlyingItemManager* thrower = FlyingItemManager::instance())
        for (const ItemSprite* item : thrower->itemSprites())
            if (!item->staticDeco)
                ids.push_back(item->id);
    if (const Inventory* panel = Inventory::instance())
        for (const CollectedItem& flight : panel->collectedItems)
            if (flight.data)
                ids.push_back(flight.data->id);
    return ids;
}

// Writes the number of entries, then the id and count of each, with "|" after every field: three
// bones and one ball give "2|bone|3|ball|1|". An id must therefore not contain "|".
std::string Items::GetSaveData() const {
    // What lies in a room or flies to the panel is the player's already: a quit before it
    // arrives must not lose it. It is saved as owned and arrives in the inventory next time.
    std::vector<InventoryItem> owned = itemsInventory;
    // Goes into the copy, so the live inventory does not count an item before it arrives. An item
    // already owned that is not consumable stays at 1.
    for (const std::string& id : ItemsOnTheirWay())
        AddTo(owned, id, 1);
    // Both groups have to be in the number, because loading reads exactly that many pairs.
    std::string out = std::to_string(owned.size() + unknownSavedEntries_.size()) + "|";
    for (const InventoryItem& entry : owned)
        out += entry.item->id + "|" + std::to_string(entry.count) + "|";
    // Written back as the text that was read, so these entries survive loading and saving
    // unchanged.
    for (const UnknownSavedEntry& entry : unknownSavedEntries_)
        out += entry.id + "|" + entry.count + "|";
    return out;
}

namespace {

// The whole text has to be a number within int: "12" passes, while "", "12x" and "+12" fail.
bool ParseInt(std::string_view text, int& value) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// Stops at the first damaged field and returns false; entries read before it stay in the
// inventory. Empty input is valid and adds nothing.
bool Items::SetSaveData(int /*_version*/, std::string_view _in) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = _in.find('|', start);
        if (bar == std::string_view::npos) {
            fields.push_back(_in.substr(start));
            break;
        }
        fields.push_back(_in.substr(start, bar - start));
        start = bar + 1;
    }
    // A line ends with "|", so the text behind the last separator is empty: not a field.
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    bool ok = true;
    if (!fields.empty()) {
        int n = 0;
        if (!ParseInt(fields[0], n)) {
            engine::Log::Error("Items: the inventory size '" + std::string(fields[0]) +
                               "' is not a number");
            ok = false;
        }
        for (int i = 0; ok && i < n; ++i) {
            // In "2|bone|3|ball|1|" entry 1 has its id in field 3 and its count in field 4.
            const std::size_t idIndex = 2 * static_cast<std::size_t>(i) + 1;
            if (idIndex + 1 >= fields.size()) {
                engine::Log::Error("Items: the inventory line ends after " + std::to_string(i) +
                                   " of " + std::to_string(n) + " entries");
                ok = false;
                break;
            }
            int count = 0;
            if (!ParseInt(fields[idIndex + 1], count)) {
                engine::Log::Error("Items: the count '" + std::string(fields[idIndex + 1]) +
                                   "' of " + std::string(fields[idIndex]) + " is not a number");
                ok = false;
                break;
            }
            // Null covers unknown ids and costumes without a piece; both are kept for the next
            // save. The texts are copied because the fields are only views into _in.
            if (!AddToInventory(fields[idIndex], count))
                unknownSavedEntries_.push_back(
                    {std::string(fields[idIndex]), std::string(fields[idIndex + 1])});
        }
    }
    UpdateDecoProRoom();
    return ok;
}

}  // namespace game
