#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// The switched-on components of one kind that the render module draws, in the order they were
// switched on. Adding or removing one costs the same however many there are: each keeps its
// place in the list (T's `drawSlot_`, -1 when not listed; T befriends DrawList<T>), a removed one
// leaves a gap, and the gaps close in one pass, order kept, once they are many or before the list
// is read whole.
template <class T>
class DrawList {
  public:
    // Nothing happens to one already listed.
    void Add(T* item) {
        if (item->drawSlot_ >= 0) return;
        item->drawSlot_ = static_cast<int>(items_.size());
        items_.emplace_back(item);
    }
    void Remove(T* item) {
        if (item->drawSlot_ < 0) return;
        items_[static_cast<std::size_t>(item->drawSlot_)].Reset();
        item->drawSlot_ = -1;
        if (++gaps_ > items_.size() / 2) Close();
    }
    // Every listed item, none empty.
    const std::vector<Ref<T>>& Items() {
        if (gaps_ > 0) Close();
        return items_;
    }
    // Every listed item, with empty entries where some were removed.
    const std::vector<Ref<T>>& Entries() const { return items_; }

  private:
    void Close() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            T* item = items_[i].Get();
            if (!item) continue;
            item->drawSlot_ = static_cast<int>(kept);
            if (kept != i) items_[kept] = std::move(items_[i]);
            ++kept;
        }
        items_.resize(kept);
        gaps_ = 0;
    }

    std::vector<Ref<T>> items_;
    std::size_t gaps_ = 0;
};

}  // namespace platform
