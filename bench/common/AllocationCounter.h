#pragma once

#include <cstdint>

#include <cstddef>

// Heap allocations made by the program so far (the global operator new is replaced).
uint64_t AllocationCount();
// malloc that counts, for libraries with allocator hooks of their own.
void* CountedMalloc(std::size_t size);
