#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/tween/Tween.h"

namespace platform {

enum class TweenKind : uint8_t {
    Float,
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    EulerAngles,
    LocalEulerAngles,
    LocalScale,
    PunchScale,
    PunchPosition,
    ShakePosition,
    Sequence,
};

// One entry of a sequence: a tween it runs or a callback, at a time from the sequence's start.
struct SequenceItem {
    double at = 0.0;
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 for a callback
    TweenCallback callback;
    bool done = false;
};

// Pooled storage of one tween; reused once the tween has ended. What a frame reads comes first,
// so a running value tween touches two cache lines.
struct alignas(64) TweenSlot {
    enum class State : uint8_t { Free, Running, Owned, Dead };

    State state = State::Free;
    TweenKind kind = TweenKind::Float;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool started = false;
    bool hasTarget = false;
    int8_t axis = -1;  // -1: all three; 0, 1, 2: only x, y or z moves
    int loops = 1;     // < 0: forever
    int loopsDone = 0;
    float delay = 0.0f;
    double duration = 0.0;  // of one loop
    double inverseDuration = 0.0;
    double elapsed = 0.0;  // since creation, delay included
    Vector3 from{0.0f};
    Vector3 to{0.0f};  // end value, end Euler angles or punch
    std::function<void(float)> setter;
    Ref<Object> target;

    uint32_t generation = 0;
    bool snapping = false;
    bool fadeOut = false;
    int vibrato = 0;
    float elasticity = 0.0f;
    float strength = 0.0f;
    float randomness = 0.0f;
    std::function<float()> getter;
    Quaternion fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int shakeSegment = 0;
    Vector3 shakeFrom{0.0f};
    Vector3 shakeTo{0.0f};
    Vector3 shakeDirection{0.0f};
    TweenCallback onComplete;
    std::vector<SequenceItem> items;
    double sequenceEnd = 0.0;  // where the next appended item starts
};

// Runs every tween of the engine in its tween phase, in creation order.
class TweenModule : public EngineModule {
  public:
    TweenModule();
    ~TweenModule() override;

    // The running engine's module (created on first use); null without an engine.
    static TweenModule* Current();

    uint32_t Create(TweenKind kind, Object* target);
    TweenSlot& Slot(uint32_t index) { return (*chunks_[index / kChunk])[index % kChunk]; }
    TweenSlot* Resolve(uint32_t index, uint32_t generation);
    TweenHandle HandleOf(uint32_t index);
    TweenSequence SequenceHandleOf(uint32_t index);

    void Kill(uint32_t index, bool complete);
    int KillTarget(const Object* target, bool complete);
    bool IsTweening(const Object* target);
    void AppendToSequence(uint32_t sequence, TweenHandle tween, bool join);
    void AppendCallback(uint32_t sequence, TweenCallback callback);
    void AppendInterval(uint32_t sequence, float seconds);

    void OnTweens() override;
    void OnSceneDiscarded() override;

  private:
    static constexpr uint32_t kChunk = 256;
    using Chunk = std::array<TweenSlot, kChunk>;

    void Grow();
    // Moves the tween to time (since its creation); true once its end is reached.
    bool Goto(uint32_t index, double time);
    static void Begin(TweenSlot& slot);
    void Apply(uint32_t index, float t);
    void GotoSequence(uint32_t index, double time);
    static Vector3 ShakeOffset(TweenSlot& slot, float t);
    static Vector3 ShakePoint(TweenSlot& slot, int k);
    static void ResetShake(TweenSlot& slot);
    void Finish(uint32_t index);
    void Bury(uint32_t index);
    void Compact();
    static double Span(const TweenSlot& slot);

    std::vector<std::unique_ptr<Chunk>> chunks_;
    uint32_t count_ = 0;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;
    std::vector<uint32_t> dead_;
    bool activeChanged_ = false;  // a tween left the running list since the last compaction
    uint32_t nextGeneration_ = 1;
};

}  // namespace platform
