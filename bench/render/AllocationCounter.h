#pragma once

#include <cstdint>

// Heap allocations made by the program so far (the global operator new is replaced).
uint64_t AllocationCount();
