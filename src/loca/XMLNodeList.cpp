/*
 * Manages an array of nodes that lies either in a heap block, which the list frees, or in slots of
 * a document's storage, which it only leaves. The mark in head_ tells the two apart and travels
 * with the pointer whenever a list is moved. Copying and public moves give nodes that hold their
 * storage, while TakeOver and MoveInto keep the links as they are for moves within a document.
 */
#include "loca/XMLNodeList.h"

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "loca/XMLNode.h"

namespace game {

namespace {
using Allocator = std::allocator<XMLNode>;

}  // namespace

void XMLNodeList::DestroyNodes() noexcept {
    std::destroy_n(nodes_, size_);
    if (!inStorage())
        Allocator().deallocate(nodes_, capacity());
}

void XMLNodeList::Release() {
    if (nodes_ == nullptr)
        return;
    std::destroy_n(nodes_, size_);
    if (!inStorage())
        Allocator().deallocate(nodes_, capacity());
    nodes_ = nullptr;
    size_ = 0;
    SetCapacity(0, false);
}

XMLNodeList::XMLNodeList(const XMLNodeList& other) {
    if (other.size_ == 0)
        return;
    nodes_ = Allocator().allocate(other.size_);
    // Set before the loop because Release needs the capacity to deallocate. size_ counts the nodes
    // built so far, so a throw on the third destroys just the first two.
    SetCapacity(other.size_, false);
    try {
        for (const XMLNode& node : other) {
            new (&nodes_[size_]) XMLNode(node);
            ++size_;
        }
    } catch (...) {
        Release();
        throw;
    }
}

XMLNodeList::XMLNodeList(XMLNodeList&& other) noexcept
    : head_(std::exchange(other.head_, kListMark)),
      size_(std::exchange(other.size_, 0)),
      nodes_(std::exchange(other.nodes_, nullptr)) {
    // The slots may lie in the storage of the document being left, so the nodes in them must now
    // keep it alive.
    OwnStorage();
}

void XMLNodeList::OwnStorage() noexcept {
    for (std::uint32_t i = 0; i < size_; ++i)
        nodes_[i].storage_.Own();
}

void XMLNodeList::TakeOver(XMLNodeList& other) noexcept {
    // `other` must be a different list: releasing first would otherwise destroy the very nodes to
    // be taken.
    Release();
    nodes_ = std::exchange(other.nodes_, nullptr);
    size_ = std::exchange(other.size_, 0);
    head_ = std::exchange(other.head_, kListMark);
}

XMLNodeList& XMLNodeList::operator=(const XMLNodeList& other) {
    if (this != &other)
        *this = XMLNodeList(other);
    return *this;
}

XMLNodeList& XMLNodeList::operator=(XMLNodeList&& other) noexcept {
    if (this != &other) {
        TakeOver(other);
        OwnStorage();
    }
    return *this;
}

void XMLNodeList::Reserve(std::size_t capacity) {
    if (capacity <= this->capacity())
        return;
    if (capacity > kCapacityMask)
        throw std::length_error("XMLNodeList too long");
    // New slots come from the heap even if the old ones lie in a document's storage; those are
    // then abandoned, not freed.
    MoveInto(Allocator().allocate(capacity), static_cast<std::uint32_t>(capacity), false);
}

void XMLNodeList::MoveInto(XMLNode* slots, std::uint32_t capacity, bool inStorage) {
    // Moving a node cannot fail, and leaves nothing to destroy behind.
    for (std::uint32_t i = 0; i < size_; ++i)
        new (&slots[i]) XMLNode(XMLNode::kRelocate, nodes_[i]);
    std::uint32_t size = size_;
    if (nodes_ != nullptr && !this->inStorage())
        Allocator().deallocate(nodes_, this->capacity());
    nodes_ = slots;
    size_ = size;
    SetCapacity(capacity, inStorage);
}

XMLNode& XMLNodeList::Push(XMLNode node) {
    if (size_ == kCapacityMask)
        throw std::length_error("XMLNodeList too long");
    // Capacity goes 0, 4, 8, 16 and is capped at kCapacityMask, so doubling cannot spill into the
    // mark bits of head_.
    if (size_ == capacity())
        Reserve(std::min<std::size_t>(kCapacityMask, std::max<std::size_t>(4, capacity() * 2)));
    XMLNode* pushed = new (&nodes_[size_]) XMLNode(std::move(node));
    ++size_;
    return *pushed;
}

std::optional<XMLNode> XMLNodeList::Pop() {
    if (size_ == 0)
        return std::nullopt;
    // The public move makes the popped node hold the storage itself, so it can outlive the list
    // and its document.
    std::optional<XMLNode> last(std::move(nodes_[size_ - 1]));
    --size_;
    std::destroy_at(&nodes_[size_]);
    if (size_ == 0 && inStorage()) {
        // The nodes kept the storage alive; without them the slots may go with it.
        nodes_ = nullptr;
        SetCapacity(0, false);
    }
    return last;
}

const XMLNode* XMLNodeList::At(std::size_t index) const {
    return index < size_ ? &nodes_[index] : nullptr;
}

XMLNode* XMLNodeList::At(std::size_t index) {
    return index < size_ ? &nodes_[index] : nullptr;
}

// Unlike At, this does not check the index, which must be below size(); back() likewise needs a
// list that is not empty.
const XMLNode& XMLNodeList::operator[](std::size_t index) const {
    return nodes_[index];
}
XMLNode& XMLNodeList::operator[](std::size_t index) {
    return nodes_[index];
}
const XMLNode& XMLNodeList::back() const {
    return nodes_[size_ - 1];
}
XMLNode& XMLNodeList::back() {
    return nodes_[size_ - 1];
}

const XMLNode* XMLNodeList::begin() const {
    return nodes_;
}
const XMLNode* XMLNodeList::end() const {
    return nodes_ + size_;
}

bool operator==(const XMLNodeList& a, const XMLNodeList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace game
