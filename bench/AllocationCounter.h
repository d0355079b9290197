#pragma once

#include <cstdint>

// Counts heap allocations made through operator new, so benchmarks can report allocations per iteration.
namespace Bench {

// Allocations made since the program began.
std::uint64_t AllocationCount();

}  // namespace Bench
