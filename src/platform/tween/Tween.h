#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

class SceneObject;
class TweenSequence;

// Fast turns the shortest way; FastBeyond360 runs through the Euler angles, so 0 -> 720 turns
// twice.
enum class RotateMode { Fast, FastBeyond360 };
// Each loop starts again from the start value.
enum class LoopType { Restart };

using TweenCallback = std::function<void()>;

// A weak handle to a tween: once the tween has ended or was killed every call does nothing.
// Setters return the handle, so calls chain: Tween::Move(...).SetEase(Ease::OutBack).SetDelay(1).
class TweenHandle {
  public:
    TweenHandle() = default;

    TweenHandle SetEase(Ease ease) const;
    // loops < 0 repeats forever.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    TweenHandle SetDelay(float seconds) const;
    // true: advances in unscaled time, so a time scale of 0 does not hold it.
    TweenHandle SetUpdate(bool realTime) const;
    // Value tweens and sequences: dies with target (silently) and answers to Tween::Kill(target).
    TweenHandle SetTarget(Object* target) const;
    TweenHandle OnComplete(TweenCallback callback) const;
    // complete: the tween jumps to its end value and calls its completion before it dies.
    void Kill(bool complete = false) const;
    // Running or waiting for its delay.
    bool IsActive() const;

    bool operator==(const TweenHandle&) const = default;

  protected:
    friend class TweenModule;
    TweenHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 never names a live tween
};

// Tweens start at once and advance in the tween phase of every frame, their creation frame
// included. Start values are read when a tween begins (after its delay).
class Tween {
  public:
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter,
                          float end, float duration);
    // The same, bound to target's life.
    static TweenHandle To(Object* target, std::function<float()> getter,
                          std::function<void(float)> setter, float end, float duration);

    static TweenHandle Move(SceneObject* object, const Vector3& end, float duration);
    static TweenHandle MoveX(SceneObject* object, float end, float duration);
    static TweenHandle MoveY(SceneObject* object, float end, float duration);
    static TweenHandle MoveZ(SceneObject* object, float end, float duration);
    static TweenHandle LocalMove(SceneObject* object, const Vector3& end, float duration);
    static TweenHandle LocalMoveX(SceneObject* object, float end, float duration);
    static TweenHandle LocalMoveY(SceneObject* object, float end, float duration);
    static TweenHandle LocalMoveZ(SceneObject* object, float end, float duration);

    // Euler angles in degrees.
    static TweenHandle Rotate(SceneObject* object, const Vector3& end, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(SceneObject* object, const Vector3& end, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // Local scale.
    static TweenHandle Scale(SceneObject* object, const Vector3& end, float duration);

    // Swings around the start by up to punch with vibrato oscillations of decaying amplitude;
    // elasticity in [0, 1] is how far each swing goes back past the start. Ends exactly at the
    // start. Punches and shakes run linearly unless an ease is set.
    static TweenHandle PunchScale(SceneObject* object, const Vector3& punch, float duration,
                                  int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle PunchPosition(SceneObject* object, const Vector3& punch, float duration,
                                     int vibrato = 10, float elasticity = 1.0f);
    // Random offsets of the local position up to strength, changing direction vibrato times;
    // each new direction swings back across the start, turned by up to randomness degrees from
    // the reverse of the last. Ends exactly at the start.
    static TweenHandle ShakePosition(SceneObject* object, float duration, float strength = 1.0f,
                                     int vibrato = 10, float randomness = 90.0f,
                                     bool snapping = false, bool fadeOut = true);

    static TweenSequence Sequence();

    // Kills every tween bound to target; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static bool IsTweening(const Object* target);
};

// A tween made of tweens, intervals and callbacks laid end to end, filled in the frame it is
// created (it takes no more items once it runs). Appended tweens are run by the sequence from
// then on, so set their options before appending; each reads its start value when the sequence
// reaches it. A sequence's own time runs linearly.
class TweenSequence : public TweenHandle {
  public:
    TweenSequence() = default;

    TweenSequence Append(TweenHandle tween) const;
    // Starts together with the last appended tween.
    TweenSequence Join(TweenHandle tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(TweenCallback callback) const;

  private:
    friend class TweenModule;
    TweenSequence(uint32_t index, uint32_t generation) : TweenHandle(index, generation) {}
};

}  // namespace platform
