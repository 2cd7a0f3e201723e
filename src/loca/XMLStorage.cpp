#include "loca/XMLStorage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace game {

XMLStorage::XMLStorage(std::string source) : source_(std::move(source)) {
    // Chunks of a fixed size: growing them geometrically would leave up to half of the last
    // one unused, which for a large document is megabytes held for nothing.
    chunkSize_ = std::clamp<std::size_t>(source_.size() / 8, 1024, std::size_t{1} << 20);
}

void* XMLStorage::AllocateInNewChunk(std::size_t bytes, std::size_t alignment) {
    if (bytes + alignment > chunkSize_ / 4) {
        // A large block (a long list) gets a chunk of its own, and the current chunk stays in
        // use for the small ones.
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes + alignment));
        std::byte* start = chunks_.back().get();
        std::size_t padding = (0 - reinterpret_cast<std::uintptr_t>(start)) & (alignment - 1);
        return start + padding;
    }
    chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(chunkSize_));
    cursor_ = chunks_.back().get();
    left_ = chunkSize_;
    return Allocate(bytes, alignment);
}

std::string_view XMLStorage::Keep(std::string_view text) {
    if (text.empty())
        return {};
    auto* copy = static_cast<char*>(Allocate(text.size(), 1));
    std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
}

std::string_view XMLStorage::Keep(char prefix, std::string_view text) {
    auto* copy = static_cast<char*>(Allocate(text.size() + 1, 1));
    copy[0] = prefix;
    // An empty view may hold a null pointer, which memcpy must not receive.
    if (!text.empty())
        std::memcpy(copy + 1, text.data(), text.size());
    return {copy, text.size() + 1};
}

}  // namespace game
