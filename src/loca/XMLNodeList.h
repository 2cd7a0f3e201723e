#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace game {

class XMLNode;

// The children of one element that share a name, in document order. Kept small (two 32-bit
// counts and a pointer) because every child name of every element holds one.
class XMLNodeList {
  public:
    XMLNodeList() noexcept = default;
    // Inline: the reader makes and drops many empty lists.
    ~XMLNodeList() {
        if (nodes_ != nullptr)
            DestroyNodes();
    }
    XMLNodeList(const XMLNodeList& other);
    XMLNodeList(XMLNodeList&& other) noexcept;
    XMLNodeList& operator=(const XMLNodeList& other);
    XMLNodeList& operator=(XMLNodeList&& other) noexcept;

    // Appends a node and returns it where it now lives in the list.
    XMLNode& Push(XMLNode node);
    // Removes and returns the last node; none when the list is empty.
    std::optional<XMLNode> Pop();
    // Makes room for `capacity` nodes without moving them again.
    void Reserve(std::size_t capacity);

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return head_ & kCapacityMask; }
    bool empty() const { return size_ == 0; }
    // The node at `index`, or null when the index is past the end.
    const XMLNode* At(std::size_t index) const;
    XMLNode* At(std::size_t index);
    const XMLNode& operator[](std::size_t index) const;
    XMLNode& operator[](std::size_t index);
    const XMLNode& back() const;
    XMLNode& back();

    const XMLNode* begin() const;
    const XMLNode* end() const;

    friend bool operator==(const XMLNodeList& a, const XMLNodeList& b);

  private:
    friend class XMLReader;
    friend class XMLNode;
    friend class XMLValue;

    // head_ holds the capacity and two marks. Its top two bits are kListMark on every list:
    // XMLValue keeps a list or a text in the same place and tells them apart by the first word,
    // which the text's representation shares. The bit below marks slots that belong to a
    // document's storage (the reader puts its lists there): they are not freed here, and a list
    // that outgrows them moves to the heap.
    static constexpr std::uint32_t kMarkMask = std::uint32_t{3} << 30;
    static constexpr std::uint32_t kListMark = std::uint32_t{2} << 30;
    static constexpr std::uint32_t kInStorage = std::uint32_t{1} << 29;
    static constexpr std::uint32_t kCapacityMask = kInStorage - 1;

    bool inStorage() const { return (head_ & kInStorage) != 0; }
    void SetCapacity(std::uint32_t capacity, bool inStorage) {
        head_ = kListMark | capacity | (inStorage ? kInStorage : 0);
    }

    void Release();
    void DestroyNodes() noexcept;
    // Moves the nodes into `slots` (room for `capacity` nodes that the caller keeps alive),
    // keeping their links as they are.
    void MoveInto(XMLNode* slots, std::uint32_t capacity, bool inStorage);
    // Takes the nodes of `other`, an empty list then, keeping their links as they are.
    void TakeOver(XMLNodeList& other) noexcept;
    // Makes every node hold its storage: the list is leaving its document.
    void OwnStorage() noexcept;

    // The first word, as XMLValue expects.
    std::uint32_t head_ = kListMark;
    std::uint32_t size_ = 0;
    XMLNode* nodes_ = nullptr;  // capacity() slots, the first size_ of them constructed
};

}  // namespace game
