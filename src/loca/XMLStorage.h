#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Backing store of a parsed document: a copy of its text, which names, texts and values point
// into, and an append-only arena for everything else (joined texts, attribute keys, the key
// tables of the nodes). Nodes share it through a shared pointer, so a node taken out of its
// document keeps what it points to alive. Nothing is freed before the last node goes; nodes
// edited after parsing only ever add to it. Not for concurrent use by several threads.
class XMLStorage {
  public:
    XMLStorage() = default;
    explicit XMLStorage(std::string source);
    XMLStorage(const XMLStorage&) = delete;
    XMLStorage& operator=(const XMLStorage&) = delete;

    std::string_view source() const { return source_; }

    // Raw memory from the arena; valid as long as the storage.
    void* Allocate(std::size_t bytes, std::size_t alignment);
    // A copy of `text` in the arena.
    std::string_view Keep(std::string_view text);
    // `prefix` followed by `text`, in the arena.
    std::string_view Keep(char prefix, std::string_view text);

  private:
    void AddChunk(std::size_t atLeast);

    std::string source_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* cursor_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextChunk_ = 1024;
};

}  // namespace game
