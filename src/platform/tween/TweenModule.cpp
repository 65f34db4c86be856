/*
 * Advances tweens held in pooled slots and writes their values to scene objects or setters. Once a
 * frame OnTweens adds time to each Running slot and passes it to Goto, which starts the tween
 * after its delay, works out the loop and has Apply write the value. A sequence is a slot too:
 * GotoSequence drives its Owned children through the same Goto with times counted from their place
 * in it. An ended tween is only marked Dead by Bury; Compact frees the slots after the pass, so
 * references and callbacks stay valid while callbacks kill or create tweens.
 */
#include "platform/tween/TweenModule.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// The facade asks for the module on every call: remember the last engine's.
TweenModule* gModule = nullptr;
Engine* gModuleEngine = nullptr;

// Owned tweens are alive but driven by their sequence, so they answer to handles and kills without
// being advanced by OnTweens.
bool IsLive(const TweenSlot& s) {
    return s.state == TweenSlot::State::Running || s.state == TweenSlot::State::Owned;
}

// Exact at both ends, so a finished tween sits on its end value to the bit.
float Lerp(float a, float b, float e) {
    return e == 1.0f ? b : a + (b - a) * e;
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float e) {
    return e == 1.0f ? b : a + (b - a) * e;
}

// Oscillates vibrato times over [0, 1], decaying linearly to exactly 0 at the end.
float PunchWave(float t, int vibrato, float elasticity) {
    // With vibrato 10 the first peak is at t = 0.025, where the decay leaves 0.975 of the punch.
    // Elasticity scales the negative half only, so 0 never swings back past the start.
    float w = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
    if (w < 0.0f) w *= elasticity;
    return w * (1.0f - t);
}

// Turns a unit direction by a random angle of at most maxDegrees either way, about a random axis
// perpendicular to it.
Vector3 Deviate(const Vector3& direction, float maxDegrees) {
    Vector3 axis = glm::cross(direction, Random::OnUnitSphere());
    // A random vector almost parallel to the direction gives a cross product too short to
    // normalize. The replacement is X, or Y when the direction itself lies near X, so the second
    // cross product cannot vanish.
    if (glm::dot(axis, axis) < 1e-8f) {
        axis = glm::cross(direction,
                          std::abs(direction.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
    }
    const float angle = glm::radians(Random::Range(-maxDegrees, maxDegrees));
    return glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * direction);
}

// The cast is unchecked, so call it only for kinds that move a scene object; a Float tween may be
// bound to another sort of Object. Goto and Kill test that a bound target is alive before they get
// here.
SceneObject* ObjectOf(const TweenSlot& s) {
    return static_cast<SceneObject*>(s.target.Get());
}

}  // namespace

TweenModule::TweenModule() = default;

TweenModule::~TweenModule() {
    // Forgets the cached pair, or a later engine created at the same address would match it and be
    // given this destroyed module.
    if (gModule == this) {
        gModule = nullptr;
        gModuleEngine = nullptr;
    }
}

// Null when no engine is running. The module is looked up again only when the current engine
// differs from the remembered one.
TweenModule* TweenModule::Current() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine* engine = &Engine::Current();
    if (engine != gModuleEngine) {
        gModule = &engine->Module<TweenModule>();
        gModuleEngine = engine;
    }
    return gModule;
}

void TweenModule::Grow() {
    const uint32_t first = count_;
    // Each chunk is a separate heap block, so a TweenSlot reference held across a callback
    // survives the callback creating tweens that need more slots.
    chunks_.push_back(std::make_unique<Chunk>());
    count_ += kChunk;
    // Reserved up front so that no frame has to grow these lists.
    free_.reserve(count_);
    active_.reserve(count_);
    dead_.reserve(count_);
    // Pushed from the highest down, because Create takes from the back: the lowest new index is
    // used first.
    for (uint32_t i = count_; i > first; --i)
        free_.push_back(i - 1);
}

// Takes a free slot and resets its options and clocks. The start value is not read here but in
// Begin, once the delay is over.
uint32_t TweenModule::Create(TweenKind kind, Object* target) {
    if (free_.empty()) Grow();
    const uint32_t index = free_.back();
    free_.pop_back();
    TweenSlot& s = Slot(index);
    s.generation = nextGeneration_++;
    // Skips 0 when the counter wraps, since generation 0 stands for an empty handle and, in a
    // sequence, for a callback item.
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    s.state = TweenSlot::State::Running;
    s.kind = kind;
    s.ease = kind == TweenKind::Sequence ? Ease::Linear : Ease::OutQuad;
    s.realTime = false;
    s.started = false;
    s.hasTarget = target != nullptr;
    s.target.Reset(target);
    s.axis = -1;
    s.loops = 1;
    s.loopsDone = 0;
    s.duration = 0.0;
    s.delay = 0.0f;
    s.elapsed = 0.0;
    s.sequenceEnd = 0.0;
    active_.push_back(index);
    return index;
}

// Turns a handle into its slot, or null when the slot has since been reused (the generation
// differs) or its tween is dead or freed.
TweenSlot* TweenModule::Resolve(uint32_t index, uint32_t generation) {
    if (generation == 0 || index >= count_) return nullptr;
    TweenSlot& s = Slot(index);
    return s.generation == generation && IsLive(s) ? &s : nullptr;
}

TweenHandle TweenModule::HandleOf(uint32_t index) {
    return TweenHandle(index, Slot(index).generation);
}

TweenSequence TweenModule::SequenceHandleOf(uint32_t index) {
    return TweenSequence(index, Slot(index).generation);
}

void TweenModule::OnTweens() {
    const float scaled = Time::DeltaTime();
    const float real = Time::UnscaledDeltaTime();
    // Tweens created by callbacks during this pass start with the next frame.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t index = active_[i];
        TweenSlot& s = Slot(index);
        // A tween killed or appended to a sequence earlier in this pass is still listed until
        // Compact, and must not be advanced here.
        if (s.state != TweenSlot::State::Running) continue;
        s.elapsed += s.realTime ? real : scaled;
        // The state is tested again because a setter or a sequence callback run by Goto may have
        // killed this very tween; finishing it then would be wrong.
        if (Goto(index, s.elapsed) && s.state == TweenSlot::State::Running) Finish(index);
    }
    Compact();
}

// Ends every live tween, bound to a target or not, without running completions.
void TweenModule::OnSceneDiscarded() {
    for (uint32_t i = 0; i < count_; ++i) {
        if (IsLive(Slot(i))) Bury(i);
    }
    Compact();
}

// Moves a tween to a time counted from its creation, or from its place in a sequence, delay
// included. True means it has reached its end and the caller must complete it; false covers
// waiting, running and killed.
bool TweenModule::Goto(uint32_t index, double time) {
    TweenSlot& s = Slot(index);
    if (s.hasTarget && !s.target) {
        Bury(index);
        return false;
    }
    const double local = std::max(0.0, time - s.delay);
    // Leaves before Begin, so the start value is read when the delay ends. The slack lets a tween
    // start a hair early rather than lose a frame to rounding; local is held at 0 for that case.
    if (time - s.delay + kClockSlack < 0.0) return false;
    if (!s.started) {
        s.started = true;
        Begin(s);
    }
    if (s.duration <= 0.0) {
        Apply(index, 1.0f);
        return true;
    }
    // Capped so that an endless loop never overflows the count.
    const int loop = static_cast<int>(std::min((local + kClockSlack) * s.inverseDuration, 1e9));
    // For a duration of 0.5 and 3 loops, local 1.25 gives loop 2 and progress 0.5, while local 1.5
    // gives loop 3 and ends the tween. Negative loops never end here.
    if (s.loops >= 0 && loop >= s.loops) {
        Apply(index, 1.0f);
        return true;
    }
    if (loop > s.loopsDone) {
        if (s.kind == TweenKind::Sequence) {
            // Plays the old loop out to its end first, so that items near the end are not skipped
            // when a frame steps over the boundary. A callback among them may kill the sequence,
            // hence the check that follows.
            GotoSequence(index, s.duration);
            if (!IsLive(s)) return false;
            for (SequenceItem& item : s.items) {
                item.done = false;
                TweenSlot* child = Resolve(item.index, item.generation);
                if (!child) continue;
                // The child's loops count afresh, but it stays started, so each repeat begins from
                // the start value read the first time.
                child->loopsDone = 0;
                if (child->kind == TweenKind::ShakePosition && child->started) ResetShake(*child);
            }
        }
        if (s.kind == TweenKind::ShakePosition) ResetShake(s);
        s.loopsDone = loop;
    }
    if (s.kind == TweenKind::Sequence) {
        // The slack can put loop one ahead of local, which would make the remainder slightly
        // negative; the clamp holds it at 0.
        GotoSequence(index, std::clamp(local - loop * s.duration, 0.0, s.duration));
    } else {
        Apply(index, static_cast<float>(std::clamp(local * s.inverseDuration - loop, 0.0, 1.0)));
    }
    return false;
}

// Reads the start value and fixes the values derived from the options. It must run once before the
// first Apply, which uses inverse-free progress but needs the start, the target rotation and a
// sequence's duration.
void TweenModule::Begin(TweenSlot& s) {
    if (s.kind == TweenKind::Sequence) s.duration = s.sequenceEnd;
    s.inverseDuration = s.duration > 0.0 ? 1.0 / s.duration : 0.0;
    if (s.kind == TweenKind::Float) {
        s.from.x = s.getter ? s.getter() : 0.0f;
        return;
    }
    if (s.kind == TweenKind::Sequence) return;
    SceneObject* object = ObjectOf(s);
    switch (s.kind) {
        case TweenKind::Position:
            s.from = object->Position();
            break;
        case TweenKind::LocalPosition:
        case TweenKind::PunchPosition:
            s.from = object->LocalPosition();
            break;
        case TweenKind::ShakePosition:
            s.from = object->LocalPosition();
            ResetShake(s);
            break;
        case TweenKind::Rotation:
            s.fromRotation = object->Rotation();
            // Rotation kinds interpolate between quaternions and so turn the short way. The Euler
            // kinds below keep plain angles, so 0 to 720 really passes through two turns.
            s.toRotation = EulerToQuaternion(s.to);
            break;
        case TweenKind::LocalRotation:
            s.fromRotation = object->LocalRotation();
            s.toRotation = EulerToQuaternion(s.to);
            break;
        case TweenKind::EulerAngles:
            s.from = object->EulerAngles();
            break;
        case TweenKind::LocalEulerAngles:
            s.from = object->LocalEulerAngles();
            break;
        case TweenKind::LocalScale:
        case TweenKind::PunchScale:
            s.from = object->LocalScale();
            break;
        case TweenKind::Float:
        case TweenKind::Sequence:
            break;
    }
}

// Writes the value at progress t of one loop, 0 to 1, after easing. A sequence turns t back into
// seconds and ignores its ease.
void TweenModule::Apply(uint32_t index, float t) {
    TweenSlot& s = Slot(index);
    if (s.kind == TweenKind::Sequence) {
        GotoSequence(index, t * s.duration);
        return;
    }
    const float e = Evaluate(s.ease, t);
    if (s.kind == TweenKind::Float) {
        if (s.setter) s.setter(Lerp(s.from.x, s.to.x, e));
        return;
    }
    SceneObject* object = ObjectOf(s);
    switch (s.kind) {
        case TweenKind::Position:
        case TweenKind::LocalPosition: {
            const bool world = s.kind == TweenKind::Position;
            Vector3 p = Lerp(s.from, s.to, e);
            if (s.axis >= 0) {
                // Rereads the current position and replaces one component, so tweens on X and Y of
                // the same object can run together without undoing each other.
                p = world ? object->Position() : object->LocalPosition();
                p[s.axis] = Lerp(s.from[s.axis], s.to[s.axis], e);
            }
            if (world) {
                object->SetPosition(p);
            } else {
                object->SetLocalPosition(p);
            }
            break;
        }
        case TweenKind::Rotation:
            object->SetRotation(e == 1.0f ? s.toRotation
                                          : glm::slerp(s.fromRotation, s.toRotation, e));
            break;
        case TweenKind::LocalRotation:
            object->SetLocalRotation(e == 1.0f ? s.toRotation
                                               : glm::slerp(s.fromRotation, s.toRotation, e));
            break;
        case TweenKind::EulerAngles:
            object->SetEulerAngles(Lerp(s.from, s.to, e));
            break;
        case TweenKind::LocalEulerAngles:
            object->SetLocalEulerAngles(Lerp(s.from, s.to, e));
            break;
        case TweenKind::LocalScale:
            object->SetLocalScale(Lerp(s.from, s.to, e));
            break;
        case TweenKind::PunchScale:
            object->SetLocalScale(s.from + s.to * PunchWave(e, s.vibrato, s.elasticity));
            break;
        case TweenKind::PunchPosition:
            object->SetLocalPosition(s.from + s.to * PunchWave(e, s.vibrato, s.elasticity));
            break;
        case TweenKind::ShakePosition:
            object->SetLocalPosition(s.from + ShakeOffset(s, e));
            break;
        case TweenKind::Float:
        case TweenKind::Sequence:
            break;
    }
}

// Brings each unfinished item that is due to the given time, in the order of appending.
void TweenModule::GotoSequence(uint32_t index, double time) {
    // Appends are refused once a sequence runs, so its items stay put while callbacks run.
    for (std::size_t i = 0; i < Slot(index).items.size(); ++i) {
        TweenSlot& seq = Slot(index);
        // Checked for every item, since the callback or setter of the one before may have killed
        // the sequence.
        if (!IsLive(seq)) return;
        SequenceItem& item = seq.items[i];
        if (item.done || time + kClockSlack < item.at) continue;
        if (item.generation == 0) {
            // Marked before the call, so a callback that completes its own sequence does not run
            // itself again.
            item.done = true;
            if (item.callback) item.callback();
            continue;
        }
        TweenSlot* child = Resolve(item.index, item.generation);
        if (!child) {
            item.done = true;
            continue;
        }
        if (Goto(item.index, time - item.at)) {
            item.done = true;
            // The child is completed but not buried: it stays Owned so that the next loop can
            // replay it, and dies with the sequence.
            if (IsLive(*child) && child->onComplete) child->onComplete();
        }
    }
}

Vector3 TweenModule::ShakeOffset(TweenSlot& s, float t) {
    if (t >= 1.0f) return Vector3(0.0f);
    const float position = std::max(t, 0.0f) * static_cast<float>(s.vibrato);
    // With vibrato 10, t = 0.37 gives position 3.7: segment 3, 0.7 of the way to its end point.
    const int segment = std::min(static_cast<int>(position), s.vibrato - 1);
    // Steps through every segment passed in a long frame, because each direction is derived from
    // the one before. It never steps back; the clamp below holds an ease that dips at the
    // segment's start.
    while (s.shakeSegment < segment) {
        s.shakeFrom = s.shakeTo;
        ++s.shakeSegment;
        s.shakeTo = ShakePoint(s, s.shakeSegment + 1);
    }
    const float f = std::clamp(position - static_cast<float>(s.shakeSegment), 0.0f, 1.0f);
    Vector3 offset = Lerp(s.shakeFrom, s.shakeTo, f);
    if (s.snapping) offset = glm::round(offset);
    return offset;
}

// The k-th turning point of the shake; the last one (k = vibrato) is the start itself.
Vector3 TweenModule::ShakePoint(TweenSlot& s, int k) {
    if (k >= s.vibrato) return Vector3(0.0f);
    // A zero direction means no point has been drawn yet, so the first one is free; later ones
    // start from the reverse of the last.
    s.shakeDirection = s.shakeDirection == Vector3(0.0f) ? Random::OnUnitSphere()
                                                         : Deviate(-s.shakeDirection, s.randomness);
    // Point 3 of 10 reaches 0.7 of the strength when fading out.
    const float fade =
        s.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(s.vibrato) : 1.0f;
    return s.shakeDirection * (s.strength * fade);
}

void TweenModule::ResetShake(TweenSlot& s) {
    s.shakeSegment = 0;
    s.shakeFrom = Vector3(0.0f);
    s.shakeDirection = Vector3(0.0f);
    s.shakeTo = ShakePoint(s, 1);
}

void TweenModule::Kill(uint32_t index, bool complete) {
    TweenSlot& s = Slot(index);
    if (!IsLive(s)) return;
    // A tween whose target is gone cannot be applied, so it dies silently even when completion was
    // asked for.
    if (!complete || (s.hasTarget && !s.target)) {
        Bury(index);
        return;
    }
    // Completing a tween still in its delay needs Begin first, as Apply works from the values it
    // prepares.
    if (!s.started) {
        s.started = true;
        Begin(s);
    }
    Apply(index, 1.0f);
    if (IsLive(s)) Finish(index);
}

void TweenModule::Finish(uint32_t index) {
    TweenSlot& s = Slot(index);
    // Buried before the callback, so inside it the handle is already inactive and a further Kill
    // does nothing; completion cannot run twice.
    Bury(index);
    // A buried slot keeps its fields until the next compaction, so the callback runs in place.
    if (s.onComplete) s.onComplete();
}

// Marks a tween dead, and a sequence's live children with it, without callbacks. The early return
// keeps a slot from entering dead_ twice, which would hand it out to two tweens.
void TweenModule::Bury(uint32_t index) {
    TweenSlot& s = Slot(index);
    if (!IsLive(s)) return;
    activeChanged_ = activeChanged_ || s.state == TweenSlot::State::Running;
    s.state = TweenSlot::State::Dead;
    dead_.push_back(index);
    if (s.kind != TweenKind::Sequence) return;
    for (const SequenceItem& item : s.items) {
        if (item.generation != 0 && Resolve(item.index, item.generation)) Bury(item.index);
    }
}

// Frees the dead slots and drops from active_ what no longer runs. Both belong together: an index
// reused while still listed would be advanced twice a frame.
void TweenModule::Compact() {
    if (activeChanged_) {
        std::erase_if(active_,
                      [this](uint32_t i) { return Slot(i).state != TweenSlot::State::Running; });
        activeChanged_ = false;
    }
    for (const uint32_t index : dead_) {
        TweenSlot& s = Slot(index);
        s.state = TweenSlot::State::Free;
        s.target.Reset();
        // Clearing the functions also releases whatever they captured, instead of holding it until
        // the slot is reused.
        s.getter = nullptr;
        s.setter = nullptr;
        s.onComplete = nullptr;
        s.items.clear();
        free_.push_back(index);
    }
    dead_.clear();
}

// Children killed along with their sequence are no longer live when the scan reaches them, so they
// are not counted again.
int TweenModule::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    for (uint32_t i = 0; i < count_; ++i) {
        const TweenSlot& s = Slot(i);
        if (IsLive(s) && s.hasTarget && s.target.Get() == target) {
            Kill(i, complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenModule::IsTweening(const Object* target) {
    if (!target) return false;
    for (uint32_t i = 0; i < count_; ++i) {
        const TweenSlot& s = Slot(i);
        if (IsLive(s) && s.hasTarget && s.target.Get() == target) return true;
    }
    return false;
}

// The time a tween takes up in a sequence: delay 0.5, duration 1 and 3 loops give 3.5. An endless
// tween counts as one loop.
double TweenModule::Span(const TweenSlot& s) {
    const double length = s.kind == TweenKind::Sequence ? s.sequenceEnd : s.duration;
    return s.delay + length * std::max(s.loops, 1);
}

void TweenModule::AppendToSequence(uint32_t sequence, TweenHandle tween, bool join) {
    TweenSlot& seq = Slot(sequence);
    TweenSlot* child = Resolve(tween.index_, tween.generation_);
    // Only a Running tween is accepted, which rules out one that already belongs to a sequence.
    if (seq.started || !child || child->state != TweenSlot::State::Running ||
        tween.index_ == sequence) {
        return;
    }
    child->state = TweenSlot::State::Owned;
    activeChanged_ = true;
    // After appending 1 second, a joined 2-second tween also starts at 0 and moves the end to 2,
    // where the next append starts. A shorter join leaves the end alone.
    const double at = join && !seq.items.empty() ? seq.items.back().at : seq.sequenceEnd;
    seq.items.push_back(
        SequenceItem{.at = at, .index = tween.index_, .generation = tween.generation_});
    seq.sequenceEnd = std::max(seq.sequenceEnd, at + Span(*child));
}

void TweenModule::AppendCallback(uint32_t sequence, TweenCallback callback) {
    TweenSlot& seq = Slot(sequence);
    if (seq.started) return;
    seq.items.push_back(SequenceItem{.at = seq.sequenceEnd, .callback = std::move(callback)});
}

void TweenModule::AppendInterval(uint32_t sequence, float seconds) {
    TweenSlot& seq = Slot(sequence);
    if (seq.started) return;
    // An interval adds no item; it only moves the point where the next append starts.
    if (seconds > 0.0f) seq.sequenceEnd += seconds;
}

}  // namespace platform
