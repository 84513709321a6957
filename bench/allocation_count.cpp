/*
 * Replaces the global operator new and delete with malloc and free, and counts the calls of new on
 * each thread.
 */
#include "allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

}  // namespace

int64_t AllocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // A size of 0 asks for 1 byte, since malloc(0) may return null without having failed.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
