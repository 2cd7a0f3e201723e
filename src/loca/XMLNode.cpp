/*
 * Builds, copies, edits, compares and searches the key tables that make up an XML tree. Entries
 * are constructed in place in memory drawn from the node's storage, so an outgrown table is left
 * behind rather than freed. Set and List mark the storage as edited before they change a table,
 * which makes a document's destructor visit nodes it would otherwise skip. Lookups by key or path
 * end in FindMutable, which scans a short table and asks a hash index on a long one.
 */
#include "loca/XMLNode.h"

#include <charconv>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "loca/XMLStorage.h"
#include "platform/Log.h"

namespace game {

// The copy shares the other's storage, so the key views stay valid. Append restores hasLists_ and
// the index on the way; documentRoot_ stays 0, so the copy never takes the destructor's shortcut
// for unedited documents.
XMLNode::XMLNode(const XMLNode& other) : storage_(other.storage_) {
    Reserve(other.size_);
    for (const Entry& entry : other.entries())
        Append(entry.key, XMLValue(entry.value));
}

XMLNode::XMLNode(XMLNode&& other) noexcept
    : storage_(std::move(other.storage_)),
      entries_(std::exchange(other.entries_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(other.capacity_),
      hasLists_(other.hasLists_),
      documentRoot_(other.documentRoot_),
      index_(std::move(other.index_)) {
    // Bit-fields cannot bind to the reference std::exchange takes, so they are reset by hand. With
    // hasLists_ at 0, the other's destructor leaves the entries it gave away alone.
    other.capacity_ = 0;
    other.hasLists_ = 0;
    other.documentRoot_ = 0;
}

XMLNode::XMLNode(RelocateTag, XMLNode& other) noexcept
    : storage_(XMLStorage::Link::Relocated(other.storage_)),
      entries_(std::exchange(other.entries_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(other.capacity_),
      hasLists_(other.hasLists_),
      documentRoot_(other.documentRoot_),
      index_(std::move(other.index_)) {
    other.capacity_ = 0;
    other.hasLists_ = 0;
    other.documentRoot_ = 0;
}

// The constructor makes a link that does not hold the storage; it is replaced by one that does.
// Nodes below the root only borrow the storage, so this link keeps it alive for them.
XMLNode XMLNode::DocumentRoot(const XMLStorage::Ref& storage, std::uint32_t capacity) {
    XMLNode root(*storage, capacity);
    root.storage_ = XMLStorage::Link::Owned(storage);
    root.documentRoot_ = 1;
    return root;
}

void XMLNode::RelocateEntry(Entry& from, Entry* to) noexcept {
    if (XMLNodeList* list = from.value.list()) {
        // The list's move constructor would make each of its nodes hold the storage; TakeOver
        // leaves their links alone, as a move within one document requires.
        auto* moved = new (to) Entry{from.key, XMLValue::List()};
        moved->value.list_.TakeOver(*list);
    } else {
        new (to) Entry{from.key, from.value};
    }
    from.~Entry();
}

// The copy is finished before the old contents go, so a throw leaves this node unchanged and
// `other` may even lie below it.
XMLNode& XMLNode::operator=(const XMLNode& other) {
    if (this != &other)
        *this = XMLNode(other);
    return *this;
}

XMLNode& XMLNode::operator=(XMLNode&& other) noexcept {
    if (this != &other) {
        // Must run before storage_ is replaced: the entries it destroys lie in the old storage,
        // which may go with the old link.
        Clear();
        storage_ = std::move(other.storage_);
        entries_ = std::exchange(other.entries_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = other.capacity_;
        hasLists_ = other.hasLists_;
        documentRoot_ = other.documentRoot_;
        other.capacity_ = 0;
        other.hasLists_ = 0;
        other.documentRoot_ = 0;
        index_ = std::move(other.index_);
    }
    return *this;
}

XMLNode::~XMLNode() {
    // Only what needs destroying: a document's nodes go by the hundred thousand, and resetting
    // the fields of each would write to all of them once more. A parsed document nobody edited
    // lies wholly in its storage and goes with it.
    if (hasLists_ && !OnlyArenaBelow())
        DestroyEntries();
}

void XMLNode::CollectLists(XMLNode& node, std::vector<XMLNodeList*>& into) {
    if (!node.hasLists_ || node.OnlyArenaBelow())
        return;
    for (std::uint32_t i = 0; i < node.size_; ++i)
        if (XMLNodeList* list = node.entries_[i].value.list(); list && !list->empty())
            into.push_back(list);
}

void XMLNode::DestroyEntries() {
    // A deep document is taken apart from its deepest lists up: destroying each list inside its
    // node would recurse once per level of nesting and run out of stack on deep (valid)
    // documents. Every list below comes after its parent's in `lists`, so when a list goes,
    // the lists of its nodes are empty already.
    std::vector<XMLNodeList*> lists;
    CollectLists(*this, lists);
    // `lists` grows while it is walked, so it is indexed and its size read anew each turn;
    // iterators would not survive a reallocation.
    for (std::size_t next = 0; next < lists.size(); ++next) {
        XMLNodeList& list = *lists[next];
        for (std::size_t i = 0; i < list.size(); ++i)
            CollectLists(list[i], lists);
    }
    // If a node in list A holds list B, `lists` is A, B and B is released first. Destroying A's
    // node then finds only an empty list, so the recursion stays shallow.
    for (auto it = lists.rbegin(); it != lists.rend(); ++it)
        (*it)->Release();
    for (std::uint32_t i = 0; i < size_; ++i)
        entries_[i].~Entry();
}

void XMLNode::Clear() {
    if (hasLists_ && !OnlyArenaBelow())
        DestroyEntries();
    entries_ = nullptr;
    size_ = 0;
    capacity_ = 0;
    hasLists_ = 0;
    documentRoot_ = 0;
    index_.reset();
}

XMLStorage& XMLNode::storage() {
    if (!storage_)
        storage_ = XMLStorage::Link::Owned(XMLStorage::Ref::Make());
    return *storage_.get();
}

// Growing constructs the entries elsewhere, so references to values obtained earlier are no longer
// valid. The allocation comes first: if it throws, the old table stays in use.
void XMLNode::Reserve(std::uint32_t capacity) {
    if (capacity <= capacity_)
        return;
    // The old table stays in the arena unused; tables grow geometrically, so the waste is bounded
    // by the size of the live tables.
    auto* grown = static_cast<Entry*>(storage().Allocate(sizeof(Entry) * capacity, alignof(Entry)));
    for (std::uint32_t i = 0; i < size_; ++i)
        RelocateEntry(entries_[i], &grown[i]);
    entries_ = grown;
    capacity_ = capacity;
}

void XMLNode::RebuildIndex() {
    // The index lives outside the arena: the document must visit its nodes when it goes.
    storage().MarkEdited();
    index_ = std::make_unique<std::unordered_map<std::string_view, std::uint32_t>>();
    index_->reserve(size_ * 2);
    // emplace ignores a key already present, so the index names the first entry with that key,
    // just as the linear search does.
    for (std::uint32_t i = 0; i < size_; ++i)
        index_->emplace(entries_[i].key, i);
}

XMLValue& XMLNode::AppendGrowing(std::string_view key, XMLValue&& value) {
    // Starting empty, the capacity goes 4, 8, 16, 32; a copy made with room for 5 goes to 10.
    if (size_ == capacity_)
        Reserve(capacity_ < 4 ? 4 : static_cast<std::uint32_t>(capacity_) * 2);
    hasLists_ |= value.isList();
    Entry* entry = new (&entries_[size_]) Entry{key, std::move(value)};
    ++size_;
    // An existing index must learn the new position, or lookups would miss the key. Without one,
    // the 17th entry is the first past kIndexThreshold and has the whole table indexed.
    if (index_)
        index_->emplace(key, size_ - 1);
    else if (size_ > kIndexThreshold)
        RebuildIndex();
    return entry->value;
}

XMLValue* XMLNode::FindMutable(std::string_view key) {
    if (index_) {
        auto it = index_->find(key);
        return it == index_->end() ? nullptr : &entries_[it->second].value;
    }
    for (std::uint32_t i = 0; i < size_; ++i)
        if (entries_[i].key == key)
            return &entries_[i].value;
    return nullptr;
}

const XMLValue* XMLNode::Find(std::string_view key) const {
    return const_cast<XMLNode*>(this)->FindMutable(key);
}

XMLValue& XMLNode::Store(std::string_view key, XMLValue&& value) {
    storage().MarkEdited();
    if (XMLValue* existing = FindMutable(key)) {
        // Raised here but not lowered when a text replaces a list; a stale 1 costs only a needless
        // walk on destruction.
        hasLists_ |= value.isList();
        *existing = std::move(value);
        return *existing;
    }
    return Append(storage().Keep(key), std::move(value));
}

void XMLNode::Set(std::string_view key, std::string_view text) {
    if (text.size() > XMLValue::kMaxTextSize)
        throw std::length_error("XML text too long");
    Store(key, XMLValue::Text(storage().Keep(text)));
}

void XMLNode::Set(std::string_view key, bool flag) {
    Store(key, XMLValue::Flag(flag));
}

// The reference points into the table, so it must not be used after a new key on this node has
// made the table grow.
XMLNodeList& XMLNode::List(std::string_view key) {
    // What the caller does with the list is not known: from now on the document is taken apart
    // node by node.
    storage().MarkEdited();
    if (XMLValue* existing = FindMutable(key))
        if (XMLNodeList* list = existing->list())
            return *list;
    return *Store(key, XMLValue::List()).list();
}

bool operator==(const XMLNode& a, const XMLNode& b) {
    // Pairs of nodes still to compare, so that a deeply nested document (the reader takes 4096
    // levels) is compared without recursing once per level.
    std::vector<std::pair<const XMLNode*, const XMLNode*>> pending{{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        // This relies on keys being distinct within a table: with equal counts, finding each key
        // of x in y proves the key sets equal.
        if (x->size_ != y->size_)
            return false;
        for (const XMLNode::Entry& entry : x->entries()) {
            const XMLValue* other = y->Find(entry.key);
            if (other == nullptr)
                return false;
            const XMLNodeList* list = entry.value.list();
            if (list == nullptr) {
                if (!(*other == entry.value))
                    return false;
                continue;
            }
            // Order counts inside a list, though not among keys: nodes are paired by position.
            const XMLNodeList* otherList = other->list();
            if (otherList == nullptr || list->size() != otherList->size())
                return false;
            for (std::size_t i = 0; i < list->size(); ++i)
                pending.emplace_back(&(*list)[i], &(*otherList)[i]);
        }
    }
    return true;
}

namespace {
std::string_view TextOrEmpty(const XMLValue* value) {
    if (value == nullptr)
        return {};
    return value->text().value_or(std::string_view());
}
}  // namespace

std::string_view XMLNode::text() const {
    return TextOrEmpty(Find("_text"));
}
std::string_view XMLNode::name() const {
    return TextOrEmpty(Find("_name"));
}

// Segments alternate between a key and a list index; a non-null `list` means an index comes next.
// In "root>0>element>3>@sid", "root" sets `list`, "0" picks its first node, "element" and "3" do
// the same one level down, and "@sid" finds a plain value, which ends the search. An empty path is
// looked up as an empty key and does not mean this node.
XMLNode::PathTarget XMLNode::GetObject(std::string_view path) const {
    const XMLNode* node = this;
    const XMLNodeList* list = nullptr;
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find('>', start);
        bool last = end == std::string_view::npos;
        std::string_view segment = path.substr(start, last ? std::string_view::npos : end - start);

        if (list != nullptr) {
            std::size_t index = 0;
            auto [ptr, ec] =
                std::from_chars(segment.data(), segment.data() + segment.size(), index);
            // from_chars stops at the first non-digit, so "3x" is caught by comparing ptr with the
            // end; a minus sign or a number too large for size_t is caught by ec.
            if (segment.empty() || ec != std::errc() || ptr != segment.data() + segment.size()) {
                engine::Log::Error("xml path has a bad list index \"" + std::string(segment) +
                                   "\" in: " + std::string(path));
                return {};
            }
            node = list->At(index);
            if (node == nullptr) {
                engine::Log::Error("xml path index " + std::string(segment) +
                                   " is beyond a list of " + std::to_string(list->size()) +
                                   " in: " + std::string(path));
                return {};
            }
            list = nullptr;
        } else {
            const XMLValue* value = node->Find(segment);
            if (const XMLNodeList* l = value ? value->list() : nullptr) {
                list = l;
            } else {
                if (!last) {
                    // The segments used so far, each preceded by ">".
                    engine::Log::Warning("xml path search truncated. Wanted: " + std::string(path) +
                                         " got: >" + std::string(path.substr(0, end)));
                }
                // What was found is returned even if segments remain: "_text>0" yields the
                // element's own text, after the warning.
                PathTarget result;
                result.value = value;
                return result;
            }
        }
        if (last)
            break;
        start = end + 1;
    }
    PathTarget result;
    // `list` is still set when the path ended on a key, and null when it ended on an index.
    if (list != nullptr)
        result.list = list;
    else
        result.node = node;
    return result;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const {
    return GetObject(path).list;
}

const XMLNode* XMLNode::GetNode(std::string_view path) const {
    return GetObject(path).node;
}

std::optional<std::string_view> XMLNode::GetValue(std::string_view path) const {
    const XMLValue* value = GetObject(path).value;
    if (value == nullptr)
        return std::nullopt;
    return value->text();
}

}  // namespace game
