#pragma once

// Counts the global operator new calls made while an AllocationCounter lives (the test binary
// replaces the global allocation functions in AllocationCounter.cpp).

#include <cstddef>

namespace framework_test {

std::size_t AllocationCount();
void SetAllocationCounting(bool on);

class AllocationCounter {
  public:
    AllocationCounter() : m_Start(AllocationCount()) { SetAllocationCounting(true); }
    ~AllocationCounter() { SetAllocationCounting(false); }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    std::size_t count() const { return AllocationCount() - m_Start; }

  private:
    std::size_t m_Start;
};

}  // namespace framework_test
