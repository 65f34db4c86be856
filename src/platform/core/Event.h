#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Subscribers are appended and called in order. One added during a run is first called on the
// next run; one removed during a run is not called again.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id Subscribe(Handler handler) {
        const Id id = nextId_++;
        entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(handler)}));
        return id;
    }
    Id operator+=(Handler handler) { return Subscribe(std::move(handler)); }

    void Unsubscribe(Id id) {
        for (auto& e : entries_) {
            if (e->id == id) e->id = 0;
        }
        Compact();
    }
    void Clear() {
        for (auto& e : entries_)
            e->id = 0;
        Compact();
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* e = entries_[i].get();  // entries stay put while a run is under way
            if (e->id != 0) e->handler(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& e : entries_)
            n += e->id != 0;
        return n;
    }

  private:
    struct Entry {
        Id id;
        Handler handler;
    };
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    Id nextId_ = 1;
    int depth_ = 0;
};

// The argument-less event of the game's change notifications.
using Action = Event<>;

}  // namespace platform
