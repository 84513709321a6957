// Counts the calls of operator new, so that a benchmark can show that its loop allocates nothing.
#pragma once

#include <cstdint>

// How many allocations the calling thread has made so far.
int64_t AllocationCount();
