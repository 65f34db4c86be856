/*
 * Serves Bullet's allocations from one free list per power-of-two size, falling back to the heap
 * when a list is empty or the request is too large or too strictly aligned. A header before each
 * block tells Free where it belongs. The lists are global and take no lock.
 */
#include "platform/backends/bullet/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace platform::bullet {

namespace {

constexpr std::size_t kAlignment = 16;
constexpr std::size_t kSmallestBlock = 16;
constexpr uint32_t kSizes = 13;  // blocks of 16 bytes to 64 KiB; larger ones are not kept
constexpr uint32_t kUnpooled = kSizes;

// Just before each block: where its memory came from and its size class.
struct alignas(kAlignment) Header {
    void* heap;
    uint32_t size;
};

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* gFree[kSizes] = {};

// 100 bytes pass 16, 32 and 64 and stop at 128, class 3; above 64 KiB the result is kUnpooled.
uint32_t SizeClass(std::size_t bytes) {
    uint32_t size = 0;
    for (std::size_t block = kSmallestBlock; block < bytes && size < kUnpooled; block <<= 1)
        ++size;
    return size;
}

void* Allocate(std::size_t bytes, int alignment) {
    const std::size_t align = std::max(static_cast<std::size_t>(alignment), kAlignment);
    const uint32_t size = align == kAlignment ? SizeClass(bytes) : kUnpooled;
    void* block = nullptr;
    if (size < kUnpooled && gFree[size]) {
        block = gFree[size];
        gFree[size] = gFree[size]->next;
    } else {
        const std::size_t room = size < kUnpooled ? kSmallestBlock << size : bytes;
        char* heap = static_cast<char*>(::operator new(room + sizeof(Header) + align));
        // Rounds up past the header: heap 1000 with alignment 16 gives 1031, masked to 1024, with
        // the header at 1008.
        const auto first = reinterpret_cast<uintptr_t>(heap) + sizeof(Header) + align - 1;
        block = reinterpret_cast<void*>(first & ~static_cast<uintptr_t>(align - 1));
        Header* header = static_cast<Header*>(block) - 1;
        header->heap = heap;
        header->size = size;
    }
    std::memset(block, 0, bytes);
    return block;
}

void Free(void* block) {
    Header* header = static_cast<Header*>(block) - 1;
    if (header->size == kUnpooled) {
        ::operator delete(header->heap);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    // The link overwrites the block's first bytes; the header stays intact for the next use.
    free->next = gFree[header->size];
    gFree[header->size] = free;
}

}  // namespace

// Free expects a Header before every block, which blocks from Bullet's default allocator lack.
void PoolBulletMemory() {
    btAlignedAllocSetCustomAligned(Allocate, Free);
}

}  // namespace platform::bullet
