#include "loca/XMLNodeList.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "loca/XMLNode.h"

namespace game {

namespace {
using Allocator = std::allocator<XMLNode>;
constexpr std::size_t kMaxSize = std::numeric_limits<std::uint32_t>::max() >> 1;
}  // namespace

void XMLNodeList::DestroyNodes() noexcept {
    std::destroy_n(nodes_, size_);
    if (!(capacity_ & kInStorage))
        Allocator().deallocate(nodes_, capacity_);
}

void XMLNodeList::Release() {
    if (nodes_ == nullptr)
        return;
    std::destroy_n(nodes_, size_);
    if (!(capacity_ & kInStorage))
        Allocator().deallocate(nodes_, capacity_);
    nodes_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

XMLNodeList::XMLNodeList(const XMLNodeList& other) {
    if (other.size_ == 0)
        return;
    nodes_ = Allocator().allocate(other.size_);
    capacity_ = other.size_;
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
    : nodes_(std::exchange(other.nodes_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {
    OwnStorage();
}

void XMLNodeList::OwnStorage() noexcept {
    for (std::uint32_t i = 0; i < size_; ++i)
        nodes_[i].storage_.Own();
}

void XMLNodeList::TakeOver(XMLNodeList& other) noexcept {
    Release();
    nodes_ = std::exchange(other.nodes_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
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
    if (capacity > kMaxSize)
        throw std::length_error("XMLNodeList too long");
    MoveInto(Allocator().allocate(capacity), static_cast<std::uint32_t>(capacity), false);
}

void XMLNodeList::MoveInto(XMLNode* slots, std::uint32_t capacity, bool inStorage) {
    // Moving a node cannot fail, and leaves nothing to destroy behind.
    for (std::uint32_t i = 0; i < size_; ++i)
        new (&slots[i]) XMLNode(XMLNode::kRelocate, nodes_[i]);
    std::uint32_t size = size_;
    if (nodes_ != nullptr && !(capacity_ & kInStorage))
        Allocator().deallocate(nodes_, capacity_);
    nodes_ = slots;
    size_ = size;
    capacity_ = capacity | (inStorage ? kInStorage : 0);
}

XMLNode& XMLNodeList::Push(XMLNode node) {
    if (size_ == capacity())
        Reserve(std::min(kMaxSize, std::max<std::size_t>(4, capacity() * 2)));
    XMLNode* pushed = new (&nodes_[size_]) XMLNode(std::move(node));
    ++size_;
    return *pushed;
}

std::optional<XMLNode> XMLNodeList::Pop() {
    if (size_ == 0)
        return std::nullopt;
    std::optional<XMLNode> last(std::move(nodes_[size_ - 1]));
    --size_;
    std::destroy_at(&nodes_[size_]);
    if (size_ == 0 && (capacity_ & kInStorage)) {
        // The nodes kept the storage alive; without them the slots may go with it.
        nodes_ = nullptr;
        capacity_ = 0;
    }
    return last;
}

const XMLNode* XMLNodeList::At(std::size_t index) const {
    return index < size_ ? &nodes_[index] : nullptr;
}

XMLNode* XMLNodeList::At(std::size_t index) {
    return index < size_ ? &nodes_[index] : nullptr;
}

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
