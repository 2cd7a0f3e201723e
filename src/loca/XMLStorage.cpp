/*
 * Slow path and copy helpers of the arena: Allocate bumps through the current chunk and comes here
 * once it is full, and both Keep overloads copy through Allocate.
 */
#include "loca/XMLStorage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace game {

XMLStorage::XMLStorage(std::string source) : source_(std::move(source)) {
    // A string table needs about one and a half times its size in node tables.
    nextChunk_ = std::max<std::size_t>(1024, source_.size() + source_.size() / 2);
}

void* XMLStorage::AllocateInNewChunk(std::size_t bytes, std::size_t alignment) {
    // The added `alignment` covers the largest padding, so the Allocate call below fits and cannot
    // recurse again.
    std::size_t size = std::max(nextChunk_, bytes + alignment);
    chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    cursor_ = chunks_.back().get();
    left_ = size;
    // Doubles from 1024 to 2048 and so on, up to 64 MiB; a larger request still gets its full
    // size.
    nextChunk_ = std::min<std::size_t>(size * 2, std::size_t{64} << 20);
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
