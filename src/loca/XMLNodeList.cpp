#include "loca/XMLNodeList.h"

#include <utility>

#include "loca/XMLNode.h"

namespace game {

XMLNodeList::XMLNodeList() = default;
XMLNodeList::~XMLNodeList() = default;
XMLNodeList::XMLNodeList(const XMLNodeList& other) = default;
XMLNodeList::XMLNodeList(XMLNodeList&& other) noexcept = default;
XMLNodeList& XMLNodeList::operator=(const XMLNodeList& other) = default;
XMLNodeList& XMLNodeList::operator=(XMLNodeList&& other) noexcept = default;

XMLNode& XMLNodeList::Push(XMLNode node) {
    return nodes_.emplace_back(std::move(node));
}

std::optional<XMLNode> XMLNodeList::Pop() {
    if (nodes_.empty())
        return std::nullopt;
    std::optional<XMLNode> last(std::move(nodes_.back()));
    nodes_.pop_back();
    return last;
}

std::size_t XMLNodeList::size() const {
    return nodes_.size();
}
bool XMLNodeList::empty() const {
    return nodes_.empty();
}

const XMLNode* XMLNodeList::At(std::size_t index) const {
    return index < nodes_.size() ? &nodes_[index] : nullptr;
}

XMLNode* XMLNodeList::At(std::size_t index) {
    return index < nodes_.size() ? &nodes_[index] : nullptr;
}

const XMLNode& XMLNodeList::operator[](std::size_t index) const {
    return nodes_[index];
}
XMLNode& XMLNodeList::operator[](std::size_t index) {
    return nodes_[index];
}
const XMLNode& XMLNodeList::back() const {
    return nodes_.back();
}
XMLNode& XMLNodeList::back() {
    return nodes_.back();
}

std::vector<XMLNode>::const_iterator XMLNodeList::begin() const {
    return nodes_.begin();
}
std::vector<XMLNode>::const_iterator XMLNodeList::end() const {
    return nodes_.end();
}

bool operator==(const XMLNodeList& a, const XMLNodeList& b) {
    return a.nodes_ == b.nodes_;
}

}  // namespace game
