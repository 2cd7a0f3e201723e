#pragma once

#include <cstddef>

// Counts the heap memory the program holds, through replaced global operator new and delete and
// the allocation functions handed to the XML libraries, so that a benchmark can tell the peak a
// piece of work needed. The counts are of usable block sizes, as the C library reports them.
namespace bench::allocation {

// For a library that takes malloc-like functions.
void* Allocate(std::size_t bytes);
void Free(void* pointer);

// The peak of the memory held while a scope lives, above what was held when it began.
class PeakScope {
  public:
    PeakScope();
    ~PeakScope() = default;
    PeakScope(const PeakScope&) = delete;
    PeakScope& operator=(const PeakScope&) = delete;

    std::size_t peakBytes() const;

  private:
    std::size_t base_;
};

}  // namespace bench::allocation
