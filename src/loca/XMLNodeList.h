#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

class XMLNode;

// The children of one element that share a name, in document order.
class XMLNodeList {
  public:
    XMLNodeList();
    ~XMLNodeList();
    XMLNodeList(const XMLNodeList& other);
    XMLNodeList(XMLNodeList&& other) noexcept;
    XMLNodeList& operator=(const XMLNodeList& other);
    XMLNodeList& operator=(XMLNodeList&& other) noexcept;

    // Appends a node and returns it where it now lives in the list.
    XMLNode& Push(XMLNode node);
    // Removes and returns the last node; none when the list is empty.
    std::optional<XMLNode> Pop();

    std::size_t size() const;
    bool empty() const;
    // The node at `index`, or null when the index is past the end.
    const XMLNode* At(std::size_t index) const;
    XMLNode* At(std::size_t index);
    const XMLNode& operator[](std::size_t index) const;
    XMLNode& operator[](std::size_t index);
    const XMLNode& back() const;
    XMLNode& back();

    std::vector<XMLNode>::const_iterator begin() const;
    std::vector<XMLNode>::const_iterator end() const;

    friend bool operator==(const XMLNodeList& a, const XMLNodeList& b);

  private:
    std::vector<XMLNode> nodes_;
};

}  // namespace game
