#pragma once

#include <cstddef>

namespace engine {

// Memory for components. Components of one size are laid out one after another in large
// blocks, so that the frame loop, which visits them in creation order, walks memory in order
// instead of hopping across the heap. Freed slots are reused by the next component of that
// size. Under AddressSanitizer the pool steps aside and the ordinary heap is used, so that the
// sanitizer still sees every use after free.
namespace component_pool {
void* Allocate(std::size_t size);
void Free(void* pointer, std::size_t size) noexcept;
}  // namespace component_pool

}  // namespace engine
