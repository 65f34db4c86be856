/*
 * Runs coroutines in numbered slots that are used again. Start takes a slot and resumes the
 * sequence up to its first wait, ResumeDue continues those whose wait is over, and Release frees
 * the slot when one has ended or been stopped. Each release raises the slot's generation, so old
 * handles and old pairs in order_ no longer match. Coroutines may start or stop sequences while
 * they run, which is why running entries are only marked and order_ is tidied after the loop.
 */
#include "platform/core/SequenceScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace platform {

SequenceScheduler::SequenceScheduler() {
    entries_.resize(kPrepared);
    freeSlots_.reserve(2 * kPrepared);
    // Lowest slot last, so that slots are taken in the order they would be made.
    for (uint32_t slot = kPrepared; slot-- > 0;)
        freeSlots_.push_back(slot);
    // Two numbers are kept for each start, so this holds 512 starts' numbers, or 256 pairs, before
    // it grows.
    order_.reserve(2 * kPrepared);
}

SequenceScheduler::~SequenceScheduler() {
    for (auto& e : entries_) {
        if (e.inUse && e.root) e.root.destroy();
    }
}

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
    if (!sequence.Valid()) return {};
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
        // Every entry may come free at once: releasing one then never grows the list.
        if (freeSlots_.capacity() < entries_.size()) freeSlots_.reserve(2 * entries_.size());
    }
    SequenceEntry& e = entries_[slot];
    // The generation outlives the reset; starting again from 0 could make an old handle match the
    // new sequence.
    const uint32_t generation = e.generation;
    e = SequenceEntry{};
    e.generation = generation;
    e.inUse = true;
    e.owner = owner;
    // Ownership passes from the Sequence to e.root, which Release or the destructor destroys.
    Sequence::Handle h = sequence.Release();
    h.promise().entry = &e;
    e.root = h;
    e.leaf = h;
    e.frame = frame_;
    ++owner->sequenceCount_;
    // Listed before it first runs, so that sequences it starts itself come after it in order_.
    order_.push_back(slot);
    order_.push_back(generation);
    Resume(slot);
    // The sequence may have ended inside Resume. If it took slot 3 at generation 5, the entry is
    // now at 6 and the handle (3, 5) reads as not running.
    return SequenceHandle(slot, generation);
}

void SequenceScheduler::Resume(uint32_t slot) {
    SequenceEntry& e = entries_[slot];
    e.running = true;
    e.leaf.resume();
    e.running = false;
    // A coroutine must not be destroyed while it executes, so a stop requested during the run
    // takes effect here, once control has returned.
    if (e.done || e.stopped) Release(slot);
}

void SequenceScheduler::Release(uint32_t slot) {
    SequenceEntry& e = entries_[slot];
    if (!e.inUse) return;
    e.inUse = false;
    ++e.generation;
    --e.owner->sequenceCount_;
    // The root is destroyed last, from a local copy: destructors in its frame may call back into
    // the scheduler and must find this slot already released.
    std::coroutine_handle<> root = std::exchange(e.root, {});
    e.leaf = {};
    e.predicate = nullptr;
    freeSlots_.push_back(slot);
    if (root) root.destroy();
}

void SequenceScheduler::ResumeDue(double gameClock, double realClock, int64_t frame) {
    frame_ = frame;
    // Sequences started during this phase have just run to their first wait: not due yet.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; i += 2) {
        const uint32_t slot = order_[i];
        SequenceEntry& e = entries_[slot];
        if (!e.inUse || e.generation != order_[i + 1] || e.stopped || e.running) continue;
        // A wait begun on frame 10 is first checked on frame 11, however short it is.
        if (e.frame >= frame) continue;
        bool due = false;
        switch (e.kind) {
            case WaitKind::NextFrame:
                due = true;
                break;
            case WaitKind::ScaledSeconds:
                due = gameClock + kClockSlack >= e.until;
                break;
            case WaitKind::RealSeconds:
                due = realClock + kClockSlack >= e.until;
                break;
            case WaitKind::Until:
                due = (*e.predicate)();
                break;
        }
        // The predicate may have stopped this very sequence.
        if (due && e.inUse && e.generation == order_[i + 1] && !e.stopped) Resume(slot);
    }
    // Closes the gaps in place, keeping the start order. All of order_ is read, so pairs added
    // during the loop are kept too.
    std::size_t out = 0;
    for (std::size_t i = 0; i < order_.size(); i += 2) {
        const SequenceEntry& e = entries_[order_[i]];
        if (e.inUse && e.generation == order_[i + 1]) {
            order_[out++] = order_[i];
            order_[out++] = order_[i + 1];
        }
    }
    order_.resize(out);
}

void SequenceScheduler::Stop(uint32_t slot, uint32_t generation) {
    if (slot >= entries_.size()) return;
    SequenceEntry& e = entries_[slot];
    if (!e.inUse || e.generation != generation) return;
    if (e.running) {
        e.stopped = true;  // released once it suspends
        return;
    }
    Release(slot);
}

// A running sequence is only marked and still counts in sequenceCount_, so the scan then goes on
// to the last slot.
void SequenceScheduler::StopAllOf(const Component* owner) {
    for (std::size_t slot = 0; slot < entries_.size() && owner->sequenceCount_ > 0; ++slot) {
        SequenceEntry& e = entries_[slot];
        if (e.inUse && e.owner == owner) Stop(static_cast<uint32_t>(slot), e.generation);
    }
}

// Turns false as soon as a stop is requested, even if the coroutine has yet to suspend.
bool SequenceScheduler::IsRunning(uint32_t slot, uint32_t generation) const {
    if (slot >= entries_.size()) return false;
    const SequenceEntry& e = entries_[slot];
    return e.inUse && e.generation == generation && !e.stopped;
}

std::size_t SequenceScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const SequenceEntry& e) { return e.inUse && !e.stopped; }));
}

}  // namespace platform
