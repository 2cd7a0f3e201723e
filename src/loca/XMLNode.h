#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "loca/XMLNodeList.h"
#include "loca/XMLStorage.h"
#include "loca/XMLValue.h"

namespace game {

// One element of a parsed document: a table from keys to values.
//   "_text"       the element's own text runs, concatenated ("" when it has none)
//   "_name"       the element name (absent on the document root)
//   "@name"       an attribute
//   "child name"  an XMLNodeList of the children with that name, in document order
// Paths address values below a node: "root>0>element" is the list of "element" children of the
// first "root" element, "root>0>element>3>@sid" an attribute of the fourth of them.
// The nodes of a parsed document are read in place and go with their document, all at once; a
// node or list copied or moved out of it keeps the document's texts alive on its own. A document
// changed through List or Set is taken apart node by node instead.
class XMLNode {
  public:
    struct Entry {
        std::string_view key;
        XMLValue value;
    };

    XMLNode() = default;
    XMLNode(const XMLNode& other);
    XMLNode(XMLNode&& other) noexcept;
    XMLNode& operator=(const XMLNode& other);
    XMLNode& operator=(XMLNode&& other) noexcept;
    ~XMLNode();

    // The value stored under `key`, or null.
    const XMLValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t size() const { return size_; }
    std::span<const Entry> entries() const { return {entries_, size_}; }

    // Editing. Keys and texts are copied; an existing value under the key is replaced.
    void Set(std::string_view key, std::string_view text);
    void Set(std::string_view key, const char* text) { Set(key, std::string_view(text)); }
    void Set(std::string_view key, bool flag);
    // The list stored under `key`, created (in place of any other value) when there is none.
    XMLNodeList& List(std::string_view key);

    // The "_text" and "_name" values, "" when absent.
    std::string_view text() const;
    std::string_view name() const;

    // Path resolution. Each returns none (null) when the path does not lead to a value of its
    // kind; a path that runs into a text or has a bad list index is logged.
    const XMLNodeList* GetNodeList(std::string_view path) const;
    const XMLNode* GetNode(std::string_view path) const;
    std::optional<std::string_view> GetValue(std::string_view path) const;

    // Equal tables: the same keys with equal values, in any order.
    friend bool operator==(const XMLNode& a, const XMLNode& b);

  private:
    friend class XMLReader;
    friend class XMLNodeList;

    // What a path leads to: nothing, a node, a list or a plain value.
    struct PathTarget {
        const XMLNode* node = nullptr;
        const XMLNodeList* list = nullptr;
        const XMLValue* value = nullptr;
    };
    PathTarget GetObject(std::string_view path) const;

    // A node of a document being parsed, pointing to `storage` without holding it, with room for
    // `capacity` entries in it.
    XMLNode(XMLStorage& storage, std::uint32_t capacity)
        : storage_(XMLStorage::Link::Borrowed(storage)),
          entries_(static_cast<Entry*>(storage.Allocate(sizeof(Entry) * capacity, alignof(Entry)))),
          capacity_(capacity) {}
    // The same with the table `entries`, room for `capacity` entries that the caller keeps alive
    // while the node uses it.
    XMLNode(XMLStorage& storage, Entry* entries, std::uint32_t capacity)
        : storage_(XMLStorage::Link::Borrowed(storage)), entries_(entries), capacity_(capacity) {}
    // The root of a parsed document: it holds the storage for the whole tree.
    static XMLNode DocumentRoot(const XMLStorage::Ref& storage, std::uint32_t capacity);

    // Moving a node inside its document (to a grown list or table) keeps its link as it is,
    // where a move through the public constructor makes the new node hold the storage.
    struct RelocateTag {};
    static constexpr RelocateTag kRelocate{};
    XMLNode(RelocateTag, XMLNode& other) noexcept;
    // Constructs `to` from `from` the same way and ends `from`.
    static void RelocateEntry(Entry& from, Entry* to) noexcept;
    // Whether everything below this node lies in its storage's arena and points to it without
    // holding it: a parsed document that nobody edited, which goes without visiting its nodes.
    bool OnlyArenaBelow() const { return documentRoot_ && !storage_.get()->edited(); }
    XMLValue* FindMutable(std::string_view key);
    // Appends without looking for an existing key; `key` must live in the storage or be static.
    XMLValue& Append(std::string_view key, XMLValue&& value) {
        if (size_ == capacity_ || size_ >= kIndexThreshold || index_)
            return AppendGrowing(key, std::move(value));
        hasLists_ |= value.isList();
        Entry* entry = new (&entries_[size_]) Entry{key, std::move(value)};
        ++size_;
        return entry->value;
    }
    // The same for a text, made in place in a table the caller knows to have room for it and no
    // index (an element the reader has just opened with room for its attributes).
    void AppendTextInRoom(std::string_view key, std::string_view text) {
        assert(size_ < capacity_ && size_ < kIndexThreshold && !index_);
        new (&entries_[size_]) Entry{key, XMLValue::Text(text)};
        ++size_;
    }
    // The same for an empty list, made in place.
    XMLNodeList& AppendList(std::string_view key) {
        if (size_ == capacity_ || size_ >= kIndexThreshold || index_)
            return *AppendGrowing(key, XMLValue::List()).list();
        hasLists_ = 1;
        Entry* entry = new (&entries_[size_]) Entry{key, XMLValue::List()};
        ++size_;
        return entry->value.list_;
    }
    // The first two entries of an element named `name`, in a table with room for them.
    void StartElement(std::string_view name) {
        new (&entries_[0]) Entry{"_text", XMLValue()};
        new (&entries_[1]) Entry{"_name", XMLValue::Text(name)};
        size_ = 2;
    }
    XMLValue& AppendGrowing(std::string_view key, XMLValue&& value);
    XMLValue& Store(std::string_view key, XMLValue&& value);
    void Reserve(std::uint32_t capacity);
    void Clear();
    // Destroys the table's entries without recursing into the lists below them.
    void DestroyEntries();
    static void CollectLists(XMLNode& node, std::vector<XMLNodeList*>& into);
    void RebuildIndex();
    XMLStorage& storage();

    // Most elements carry a handful of keys, searched in order; a node that grows past
    // kIndexThreshold keys gets a hash index so that hostile documents with thousands of
    // attributes or child names on one element stay linear.
    static constexpr std::uint32_t kIndexThreshold = 16;

    XMLStorage::Link storage_;
    Entry* entries_ = nullptr;  // in storage_'s arena
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ : 30 = 0;
    // Whether a list was ever stored here. Texts and flags need no destruction, so a node
    // without lists (most of a document's nodes) is torn down without reading its table.
    std::uint32_t hasLists_ : 1 = 0;
    std::uint32_t documentRoot_ : 1 = 0;  // made by the parser as the root of its tree
    std::unique_ptr<std::unordered_map<std::string_view, std::uint32_t>> index_;
};

}  // namespace game
