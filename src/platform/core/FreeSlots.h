#pragma once

#include <vector>

namespace platform {

// The index of a free slot of `slots`, reusing a released one before growing the list.
template <class Slot>
int TakeSlot(std::vector<Slot>& slots, std::vector<int>& free) {
    if (!free.empty()) {
        const int slot = free.back();
        free.pop_back();
        return slot;
    }
    slots.emplace_back();
    // Every slot may come free at once: giving one back then never grows the list.
    free.reserve(slots.capacity());
    return static_cast<int>(slots.size()) - 1;
}

}  // namespace platform
