/*
 * Hands out component memory from 64 KiB blocks, in size classes 16 bytes apart up to 1024 bytes.
 * Allocate first reuses a freed slot of the class, then cuts the next piece from the class's
 * current block, then adds a block; Free puts the slot on the class's list. One mutex guards all
 * of this. Free needs the same size that Allocate was given, because the size decides between heap
 * and pool and selects the class.
 */
#include "platform/ComponentPool.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define PUP_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PUP_POOL_OFF 1
#endif
#endif

namespace engine::component_pool {

#ifndef PUP_POOL_OFF
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargest = 1024;  // larger components use the heap
constexpr std::size_t kBlock = 64 * 1024;

// The link is stored inside the freed slot itself, so the free list needs no memory of its own.
struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    std::byte* cursor = nullptr;
    std::byte* end = nullptr;
};

struct Pool {
    std::mutex mutex;
    SizeClass classes[kLargest / kGranule];
    std::vector<std::unique_ptr<std::byte[]>> blocks;
};

Pool& ThePool() {
    // Never destroyed: components of static engines may go after it otherwise.
    static Pool* pool = new Pool();
    return *pool;
}

std::size_t Rounded(std::size_t size) {
    return (size + kGranule - 1) / kGranule * kGranule;
}

}  // namespace
#endif

void* Allocate(std::size_t size) {
#ifdef PUP_POOL_OFF
    return ::operator new(size);
#else
    const std::size_t rounded = Rounded(size);
    if (rounded > kLargest || rounded == 0)
        return ::operator new(size);
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    // A 40-byte component rounds up to 48 and uses class 2.
    SizeClass& c = pool.classes[rounded / kGranule - 1];
    if (c.free) {
        FreeSlot* slot = c.free;
        c.free = slot->next;
        return slot;
    }
    // A tail too short for another slot stays unused: a block holds 1365 slots of 48 bytes, with
    // 16 bytes left over.
    if (c.cursor == nullptr || c.cursor + rounded > c.end) {
        pool.blocks.push_back(std::make_unique<std::byte[]>(kBlock));
        c.cursor = pool.blocks.back().get();
        c.end = c.cursor + kBlock;
    }
    void* p = c.cursor;
    c.cursor += rounded;
    return p;
#endif
}

void Free(void* pointer, std::size_t size) noexcept {
    if (!pointer)
        return;
#ifdef PUP_POOL_OFF
    ::operator delete(pointer);
    (void)size;
#else
    const std::size_t rounded = Rounded(size);
    if (rounded > kLargest || rounded == 0) {
        ::operator delete(pointer);
        return;
    }
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    SizeClass& c = pool.classes[rounded / kGranule - 1];
    auto* slot = static_cast<FreeSlot*>(pointer);
    slot->next = c.free;
    c.free = slot;
#endif
}

}  // namespace engine::component_pool
