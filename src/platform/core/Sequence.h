#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace platform {

class Component;
struct SequenceEntry;

// A routine of a component that runs across frames: a C++20 coroutine.
//   Sequence SetDown() { co_await WaitSeconds(0.1f); isMove = true; }
//   StartSequence(SetDown());
// Lazy until started; started, it runs at once up to its first wait. Parameters are taken by value.
class Sequence {
  public:
    struct promise_type {
        SequenceEntry* entry = nullptr;
        std::coroutine_handle<> continuation;

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Awaiting another sequence runs it at once and resumes the caller when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{handle_}; }
    Awaiter operator co_await() && { return Awaiter{handle_}; }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

  private:
    Handle handle_;
};

// Identifies a started sequence; stays safe to use after the sequence ended.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    SequenceHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(const SequenceHandle&, const SequenceHandle&) = default;

  private:
    uint32_t slot_ = UINT32_MAX;
    uint32_t generation_ = 0;
};

// What a suspended sequence waits for.
enum class WaitKind : uint8_t { NextFrame, ScaledSeconds, RealSeconds, Until };

struct WaitSeconds {
    explicit WaitSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    explicit WaitRealSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Checked once a frame in the sequence phase, from the next frame on.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace platform
