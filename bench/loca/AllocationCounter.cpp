/*
 * Replaces the global operator new and delete so that the heap blocks they hand out are added to
 * one live count and taken off again when released. Allocate and Free feed the same count for
 * callers that want malloc-like functions. Adding a block also raises a shared peak, and a
 * PeakScope reads that peak against the live count at its start. Creating a scope resets the
 * shared peak, so scopes must not overlap.
 */
#include "AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench::allocation {

namespace {

// The program's heap counts. A benchmark program measures one thing at a time; the counts are
// atomic only so that the benchmark library's own threads cannot tear them.
std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void Count(void* pointer) {
    if (pointer == nullptr)
        return;
    // fetch_add returns the count before the addition, so the size is added again to get this
    // call's own total.
    const std::size_t live =
        g_live.fetch_add(malloc_usable_size(pointer), std::memory_order_relaxed) +
        malloc_usable_size(pointer);
    std::size_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
    // has stored one at least as high.
    while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

// Must run before the block is freed, because its size is read from the block itself.
void Uncount(void* pointer) {
    if (pointer != nullptr)
        g_live.fetch_sub(malloc_usable_size(pointer), std::memory_order_relaxed);
}

void* NewBlock(std::size_t bytes) {
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    void* p = std::malloc(bytes == 0 ? 1 : bytes);
    if (p == nullptr)
        throw std::bad_alloc();
    Count(p);
    return p;
}

void* NewAlignedBlock(std::size_t bytes, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at alignment
    // 64 give 163 / 64 * 64 = 128.
    const std::size_t rounded = (bytes + align - 1) / align * align;
    void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded);
    if (p == nullptr)
        throw std::bad_alloc();
    Count(p);
    return p;
}

void DeleteBlock(void* pointer) noexcept {
    Uncount(pointer);
    std::free(pointer);
}

}  // namespace

// Reports failure by returning null instead of throwing; Count ignores null.
void* Allocate(std::size_t bytes) {
    void* p = std::malloc(bytes);
    Count(p);
    return p;
}

void Free(void* pointer) {
    DeleteBlock(pointer);
}

PeakScope::PeakScope() : base_(g_live.load(std::memory_order_relaxed)) {
    g_peak.store(base_, std::memory_order_relaxed);
}

std::size_t PeakScope::peakBytes() const {
    const std::size_t peak = g_peak.load(std::memory_order_relaxed);
    return peak > base_ ? peak - base_ : 0;
}

}  // namespace bench::allocation

// The replaced global allocation functions.
void* operator new(std::size_t bytes) {
    return bench::allocation::NewBlock(bytes);
}
void* operator new[](std::size_t bytes) {
    return bench::allocation::NewBlock(bytes);
}
void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return bench::allocation::NewAlignedBlock(bytes, alignment);
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) {
    return bench::allocation::NewAlignedBlock(bytes, alignment);
}
// Turns the bad_alloc from NewBlock into the null that nothrow callers expect.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return bench::allocation::NewBlock(bytes);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return bench::allocation::NewBlock(bytes);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* pointer) noexcept {
    bench::allocation::DeleteBlock(pointer);
}
void operator delete[](void* pointer) noexcept {
    bench::allocation::DeleteBlock(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    bench::allocation::DeleteBlock(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    bench::allocation::DeleteBlock(pointer);
}
// Memory from aligned_alloc is released with plain free, so the alignment is not needed.
void operator delete(void* pointer, std::align_val_t) noexcept {
    bench::allocation::DeleteBlock(pointer);
}
void operator delete[](void* pointer, std::align_val_t) noexcept {
    bench::allocation::DeleteBlock(pointer);
}
void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept {
    bench::allocation::DeleteBlock(pointer);
}
void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept {
    bench::allocation::DeleteBlock(pointer);
}
