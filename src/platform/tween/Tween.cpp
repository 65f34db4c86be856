/*
 * Turns the public tween calls into slots of the current engine's TweenModule. Creation functions
 * take a slot from the module, fill in the fields their kind needs and return a handle of index
 * and generation. Handle methods resolve that pair again on each call, so a handle to an ended
 * tween, or an empty one made without an engine, does nothing. Advancing, killing and sequencing
 * are left to the module.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenModule.h"

namespace platform {

namespace {

// Negative or undefined times count as none, so a bad value ends a tween instead of hanging it.
float Seconds(float seconds, const char* what) {
    // NaN fails this comparison as well and ends up as 0.
    if (seconds >= 0.0f) return seconds;
    Log::Warning(std::string("Tween ") + what + " " + std::to_string(seconds) +
                 " is not a time; 0 s is used.");
    return 0.0f;
}

// Null when there is no engine or when the slot has been buried or reused under another
// generation. The pointer is meant for immediate use, not for keeping.
TweenSlot* Live(uint32_t index, uint32_t generation) {
    TweenModule* module = TweenModule::Current();
    return module ? module->Resolve(index, generation) : nullptr;
}

// A new tween of object towards end; null when there is no engine or no object.
TweenSlot* NewObjectTween(TweenKind kind, SceneObject* object, const Vector3& end, float duration,
                          uint32_t& index) {
    // On failure index is left as it was, so callers must test the result before using it.
    TweenModule* module = TweenModule::Current();
    if (!module || !object) return nullptr;
    index = module->Create(kind, object);
    TweenSlot& s = module->Slot(index);
    s.to = end;
    s.duration = Seconds(duration, "duration");
    return &s;
}

TweenHandle ObjectTween(TweenKind kind, SceneObject* object, const Vector3& end, float duration) {
    uint32_t index = 0;
    if (!NewObjectTween(kind, object, end, duration, index)) return {};
    return TweenModule::Current()->HandleOf(index);
}

TweenHandle AxisTween(TweenKind kind, SceneObject* object, int axis, float end, float duration) {
    Vector3 to(0.0f);
    // The other two components of the end stay 0 and are not used: with an axis set, Apply writes
    // this one component and keeps the object's current values for the rest.
    to[axis] = end;
    uint32_t index = 0;
    TweenSlot* s = NewObjectTween(kind, object, to, duration, index);
    if (!s) return {};
    s->axis = static_cast<int8_t>(axis);
    return TweenModule::Current()->HandleOf(index);
}

// For a punch, the slot's end vector holds the swing's amplitude rather than a destination. Create
// does not reset vibrato or elasticity, so both have to be set here for a reused slot.
TweenHandle Punch(TweenKind kind, SceneObject* object, const Vector3& punch, float duration,
                  int vibrato, float elasticity) {
    uint32_t index = 0;
    TweenSlot* s = NewObjectTween(kind, object, punch, duration, index);
    if (!s) return {};
    // Replaces the OutQuad that Create sets, so that the swings are evenly spaced in time.
    s->ease = Ease::Linear;
    s->vibrato = std::max(vibrato, 1);
    // Written so that NaN gives 0 instead of passing through std::min.
    s->elasticity = elasticity > 0.0f ? std::min(elasticity, 1.0f) : 0.0f;
    return TweenModule::Current()->HandleOf(index);
}

}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // A sequence's progress is not eased by the module, so an ease on it is ignored here.
    if (TweenSlot* s = Live(index_, generation_); s && s->kind != TweenKind::Sequence) {
        s->ease = ease;
    }
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType) const {
    // 0 loops counts as 1. A sequence adds up a tween's span when it is appended, so changing
    // loops or delay afterwards does not move the items behind it.
    if (TweenSlot* s = Live(index_, generation_)) s->loops = loops == 0 ? 1 : loops;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Goto subtracts the delay at every step, so raising it on a tween that has already begun sets
    // it back by that much or holds it.
    if (TweenSlot* s = Live(index_, generation_)) s->delay = Seconds(seconds, "delay");
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool realTime) const {
    // Read just for tweens that run on their own; one inside a sequence follows the sequence's
    // clock.
    if (TweenSlot* s = Live(index_, generation_)) s->realTime = realTime;
    return *this;
}

TweenHandle TweenHandle::SetTarget(Object* target) const {
    TweenSlot* s = Live(index_, generation_);
    // The other kinds keep their target, because the module casts it to the SceneObject it moves.
    // Passing null unbinds a value tween or sequence from its target.
    if (s && (s->kind == TweenKind::Float || s->kind == TweenKind::Sequence)) {
        s->target.Reset(target);
        s->hasTarget = target != nullptr;
    }
    return *this;
}

TweenHandle TweenHandle::OnComplete(TweenCallback callback) const {
    // Replaces an earlier callback. It runs after the last loop or on a completing Kill, not on a
    // plain Kill or when the target is gone.
    if (TweenSlot* s = Live(index_, generation_)) s->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    if (Live(index_, generation_)) TweenModule::Current()->Kill(index_, complete);
}

bool TweenHandle::IsActive() const {
    return Live(index_, generation_) != nullptr;
}

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                      float duration) {
    // Without a target nothing ties the tween to what the two functions capture, so that must stay
    // usable until the tween ends or is killed.
    return To(nullptr, std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tween::To(Object* target, std::function<float()> getter,
                      std::function<void(float)> setter, float end, float duration) {
    TweenModule* module = TweenModule::Current();
    if (!module) return {};
    // Unlike the object tweens, a null target is accepted here and simply leaves the tween
    // unbound.
    const uint32_t index = module->Create(TweenKind::Float, target);
    TweenSlot& s = module->Slot(index);
    s.getter = std::move(getter);
    s.setter = std::move(setter);
    // A value tween uses just the x component of the start and end vectors.
    s.to.x = end;
    s.duration = Seconds(duration, "duration");
    return module->HandleOf(index);
}

TweenHandle Tween::Move(SceneObject* object, const Vector3& end, float duration) {
    return ObjectTween(TweenKind::Position, object, end, duration);
}
TweenHandle Tween::MoveX(SceneObject* object, float end, float duration) {
    return AxisTween(TweenKind::Position, object, 0, end, duration);
}
TweenHandle Tween::MoveY(SceneObject* object, float end, float duration) {
    return AxisTween(TweenKind::Position, object, 1, end, duration);
}
TweenHandle Tween::MoveZ(SceneObject* object, float end, float duration) {
    return AxisTween(TweenKind::Position, object, 2, end, duration);
}
TweenHandle Tween::LocalMove(SceneObject* object, const Vector3& end, float duration) {
    return ObjectTween(TweenKind::LocalPosition, object, end, duration);
}
TweenHandle Tween::LocalMoveX(SceneObject* object, float end, float duration) {
    return AxisTween(TweenKind::LocalPosition, object, 0, end, duration);
}
TweenHandle Tween::LocalMoveY(SceneObject* object, float end, float duration) {
    return AxisTween(TweenKind::LocalPosition, object, 1, end, duration);
}
TweenHandle Tween::LocalMoveZ(SceneObject* object, float end, float duration) {
    return AxisTween(TweenKind::LocalPosition, object, 2, end, duration);
}

TweenHandle Tween::Rotate(SceneObject* object, const Vector3& end, float duration,
                          RotateMode mode) {
    // Fast interpolates quaternions, where an end of 720 degrees is the same as 0 and gives no
    // turn from there. The Euler kinds interpolate the angles themselves, so 0 to 720 is at 360
    // halfway through a linear ease.
    return ObjectTween(mode == RotateMode::Fast ? TweenKind::Rotation : TweenKind::EulerAngles,
                       object, end, duration);
}

TweenHandle Tween::LocalRotate(SceneObject* object, const Vector3& end, float duration,
                               RotateMode mode) {
    return ObjectTween(
        mode == RotateMode::Fast ? TweenKind::LocalRotation : TweenKind::LocalEulerAngles, object,
        end, duration);
}

TweenHandle Tween::Scale(SceneObject* object, const Vector3& end, float duration) {
    return ObjectTween(TweenKind::LocalScale, object, end, duration);
}

TweenHandle Tween::PunchScale(SceneObject* object, const Vector3& punch, float duration,
                              int vibrato, float elasticity) {
    return Punch(TweenKind::PunchScale, object, punch, duration, vibrato, elasticity);
}

TweenHandle Tween::PunchPosition(SceneObject* object, const Vector3& punch, float duration,
                                 int vibrato, float elasticity) {
    return Punch(TweenKind::PunchPosition, object, punch, duration, vibrato, elasticity);
}

TweenHandle Tween::ShakePosition(SceneObject* object, float duration, float strength, int vibrato,
                                 float randomness, bool snapping, bool fadeOut) {
    uint32_t index = 0;
    // The end vector is unused by a shake; its offsets come from strength and random directions.
    TweenSlot* s = NewObjectTween(TweenKind::ShakePosition, object, Vector3(0.0f), duration, index);
    if (!s) return {};
    s->ease = Ease::Linear;
    s->strength = strength;
    s->vibrato = std::max(vibrato, 1);
    // 0 swings straight back and forth along one line, 180 allows any turn from the reverse
    // direction. NaN becomes 0.
    s->randomness = randomness > 0.0f ? std::min(randomness, 180.0f) : 0.0f;
    s->snapping = snapping;
    s->fadeOut = fadeOut;
    return TweenModule::Current()->HandleOf(index);
}

TweenSequence Tween::Sequence() {
    TweenModule* module = TweenModule::Current();
    if (!module) return {};
    return module->SequenceHandleOf(module->Create(TweenKind::Sequence, nullptr));
}

int Tween::Kill(const Object* target, bool complete) {
    TweenModule* module = TweenModule::Current();
    return module ? module->KillTarget(target, complete) : 0;
}

bool Tween::IsTweening(const Object* target) {
    TweenModule* module = TweenModule::Current();
    return module && module->IsTweening(target);
}

TweenSequence TweenSequence::Append(TweenHandle tween) const {
    // If the sequence is no longer live, or the module refuses the tween, the tween is not taken
    // over and keeps running on its own.
    if (Live(index_, generation_)) TweenModule::Current()->AppendToSequence(index_, tween, false);
    return *this;
}

TweenSequence TweenSequence::Join(TweenHandle tween) const {
    if (Live(index_, generation_)) TweenModule::Current()->AppendToSequence(index_, tween, true);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    // Passed on unchecked: the module ignores intervals that are not positive, without the warning
    // that durations and delays give.
    if (Live(index_, generation_)) TweenModule::Current()->AppendInterval(index_, seconds);
    return *this;
}

TweenSequence TweenSequence::AppendCallback(TweenCallback callback) const {
    if (Live(index_, generation_)) {
        TweenModule::Current()->AppendCallback(index_, std::move(callback));
    }
    return *this;
}

}  // namespace platform
