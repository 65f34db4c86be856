/*
 * Runs the coroutine side of sequences: frame memory, nesting and waits. A chain of nested
 * sequences shares one SequenceEntry; co_await hands it to the child, and the innermost coroutine
 * records there what it waits for. When a child ends, control jumps straight back to its parent,
 * and the end of the outermost one marks the entry done. SequenceHandle reaches the scheduler
 * through the current Engine by slot and generation.
 */
#include "platform/core/Sequence.h"

#include <array>
#include <exception>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SequenceScheduler.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// Coroutine frames come from free lists by size class, so starting a sequence rarely allocates.
// Sanitizer builds use the plain heap so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif

// Keeps one free list per block size. Released blocks stay in their list for reuse and are not
// given back to the heap.
struct FramePool {
    static constexpr std::array<std::size_t, 5> kSizes{128, 256, 512, 1024, 2048};
    std::array<std::vector<void*>, kSizes.size()> free;
    std::array<std::size_t, kSizes.size()> made{};

    // Picks the smallest class that fits: 300 bytes gives index 2, a 512-byte block. Above 2048
    // the result is -1 and the plain heap is used.
    static int ClassOf(std::size_t size) {
        for (std::size_t i = 0; i < kSizes.size(); ++i) {
            if (size <= kSizes[i]) return static_cast<int>(i);
        }
        return -1;
    }
};

// Never destroyed: frames may be released during static destruction.
FramePool& Pool() {
    static FramePool* pool = new FramePool;
    return *pool;
}

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    const int sizeClass = kPoolFrames ? FramePool::ClassOf(size) : -1;
    if (sizeClass < 0) return ::operator new(size);
    auto& list = Pool().free[sizeClass];
    if (!list.empty()) {
        void* p = list.back();
        list.pop_back();
        return p;
    }
    // Room for every frame of the class made so far: freeing one then never grows the list.
    if (++Pool().made[sizeClass] > list.capacity()) list.reserve(2 * Pool().made[sizeClass]);
    // Allocates the full class size, not the requested one, so the block can later serve any frame
    // of that class.
    return ::operator new(FramePool::kSizes[sizeClass]);
}

void Sequence::promise_type::operator delete(void* p, std::size_t size) {
    // The size must lead to the same class as in operator new, or the block would land in the
    // wrong list.
    const int sizeClass = kPoolFrames ? FramePool::ClassOf(size) : -1;
    if (sizeClass < 0) {
        ::operator delete(p);
        return;
    }
    Pool().free[sizeClass].push_back(p);
}

void Sequence::promise_type::unhandled_exception() {
    // An exception that leaves a sequence body ends the program; it is not passed to the awaiting
    // parent.
    std::terminate();
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // Returning the parent's handle resumes it without growing the stack, however many children
    // finish in a row.
    if (p.continuation) return p.continuation;
    if (p.entry) p.entry->done = true;
    // Nothing is left to resume, so control returns to whoever resumed the sequence.
    return std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        // The frame held so far is destroyed first, along with its locals, or it would leak.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::Awaiter::await_suspend(Handle parent) noexcept {
    // The child needs the entry before it runs, since its first wait writes through it.
    child.promise().entry = parent.promise().entry;
    child.promise().continuation = parent;
    return child;
}

bool SequenceHandle::IsRunning() const {
    // Without a current Engine a handle counts as not running, and Stop does nothing.
    return Engine::HasCurrent() && Engine::Current().Sequences().IsRunning(slot_, generation_);
}

void SequenceHandle::Stop() const {
    if (Engine::HasCurrent()) Engine::Current().Sequences().Stop(slot_, generation_);
}

namespace {

void Suspend(Sequence::Handle h, WaitKind kind, double until) {
    SequenceEntry* e = h.promise().entry;
    // The leaf is the coroutine that is actually suspended, which may be nested well below the one
    // that was started.
    e->leaf = h;
    e->kind = kind;
    e->until = until;
    e->predicate = nullptr;
    e->frame = Time::FrameCount();
}

}  // namespace

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    // The deadline is kept as a double on the game clock, while WaitRealSeconds uses the real
    // clock.
    Suspend(h, WaitKind::ScaledSeconds, Time::GameClock() + static_cast<double>(seconds));
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const noexcept {
    Suspend(h, WaitKind::RealSeconds, Time::RealClock() + static_cast<double>(seconds));
}

void WaitUntil::await_suspend(Sequence::Handle h) noexcept {
    Suspend(h, WaitKind::Until, 0.0);
    // Set after Suspend, which clears it. The pointer refers to this awaiter, which lives in the
    // suspended coroutine's frame, so it is valid only until that coroutine resumes or is
    // destroyed.
    h.promise().entry->predicate = &predicate;
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    Suspend(h, WaitKind::NextFrame, 0.0);
}

}  // namespace platform
