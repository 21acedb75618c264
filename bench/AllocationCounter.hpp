#pragma once

// Counts every heap allocation of the benchmark program that includes this header. Include it in
// exactly one source file of a program: it replaces the global operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace BenchSupport {

inline std::atomic<long> allocations { 0 };

// Heap allocations made so far by the whole program.
inline long Allocations()
{
    return allocations.load(std::memory_order_relaxed);
}

} // namespace BenchSupport

void* operator new(std::size_t size)
{
    BenchSupport::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
