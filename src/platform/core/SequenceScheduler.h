#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace platform {

// A started sequence: the root coroutine, the innermost one that is suspended, and its wait.
struct SequenceEntry {
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    Component* owner = nullptr;
    WaitKind kind = WaitKind::NextFrame;
    double until = 0.0;
    int64_t frame = 0;  // frame on which the wait began
    std::function<bool()>* predicate = nullptr;
    uint32_t generation = 0;
    bool inUse = false;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

// Runs the sequences of every component, in the order they were started.
class SequenceScheduler {
  public:
    SequenceScheduler();
    ~SequenceScheduler();

    SequenceHandle Start(Component* owner, Sequence sequence);
    // Resumes every sequence whose wait is over (the sequence phase of the frame).
    void ResumeDue(double gameClock, double realClock, int64_t frame);
    void Stop(uint32_t slot, uint32_t generation);
    void StopAllOf(const Component* owner);
    bool IsRunning(uint32_t slot, uint32_t generation) const;
    int64_t CurrentFrame() const { return frame_; }
    void SetCurrentFrame(int64_t frame) { frame_ = frame; }
    std::size_t RunningCount() const;

  private:
    // Sequences a busy scene runs at once (a level's end flies a coin each): starting that many
    // allocates nothing beyond the coroutine frames, which have a pool of their own.
    static constexpr uint32_t kPrepared = 256;

    void Resume(uint32_t slot);
    void Release(uint32_t slot);

    std::deque<SequenceEntry> entries_;  // stable: awaiters hold pointers into it
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> order_;  // (slot, generation) pairs in start order
    int64_t frame_ = 0;
};

}  // namespace platform
