/*
 * Runs a state machine over animation clips and writes the resulting pose to the scene. Each
 * Advance first tries a transition, then moves the clock, applies the pose and last fires the
 * events the clock has passed. values_ runs parallel to the controller's parameters, holds bools
 * and triggers alike, and is rebuilt by SetController. A state_ of -1 means there is nothing to
 * play; the private steps that index the states rely on Advance having checked for it.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationModule.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    // Only bools take their defaultValue; triggers start cleared.
    for (const AnimatorParameter& p : controller_->parameters)
        values_.push_back(p.type == AnimatorParameterType::Bool && p.defaultValue);
    // Entering just rewinds the clock. The entry state's pose reaches the scene at the next
    // Advance.
    if (!controller_->states.empty()) Enter(0);
}

void Animator::OnEnable() {
    AnimationModule::Get().Register(this);
}

void Animator::OnDisable() {
    AnimationModule::Get().Unregister(this);
}

int Animator::ParameterFor(const std::string& name) const {
    const int index = controller_ ? controller_->ParameterIndex(name) : -1;
    // Without a controller every name counts as unknown and is reported here once.
    if (index < 0 && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        Log::Warning("Animator on " + Owner().Name() + ": no parameter '" + name + "'");
    }
    return index;
}

void Animator::SetBool(const std::string& name, bool value) {
    const int index = ParameterFor(name);
    if (index >= 0) values_[static_cast<std::size_t>(index)] = value;
}

bool Animator::GetBool(const std::string& name) const {
    const int index = ParameterFor(name);
    return index >= 0 && values_[static_cast<std::size_t>(index)];
}

void Animator::SetTrigger(const std::string& name) {
    // A trigger is not cleared at the end of a frame: it waits in values_ until a transition
    // consumes it or it is reset.
    SetBool(name, true);
}

void Animator::ResetTrigger(const std::string& name) {
    SetBool(name, false);
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return state_ < 0 ? none : controller_->states[static_cast<std::size_t>(state_)].name;
}

float Animator::StateTime() const {
    if (state_ < 0) return 0.0f;
    const AnimationClip& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
    if (clip.loop && clip.length > 0.0f) {
        // time_ keeps counting across loops, so 2.5 s in a looping 1 s clip gives 0.5.
        return static_cast<float>(std::fmod(time_, static_cast<double>(clip.length)));
    }
    return static_cast<float>(std::min(time_, static_cast<double>(clip.length)));
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0.0;
    entered_ = true;
}

bool Animator::HasTrigger(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const int p = controller_->ParameterIndex(c.parameter);
        if (p >= 0 && controller_->parameters[static_cast<std::size_t>(p)].type ==
                          AnimatorParameterType::Trigger) {
            return true;
        }
    }
    return false;
}

void Animator::TryTransition() {
    const AnimatorState& current = controller_->states[static_cast<std::size_t>(state_)];
    // The lower bound keeps the division below valid for a clip of zero length.
    const double length = std::max(current.clip.length, 1e-6f);
    // List order is priority: the first transition that passes every test is taken.
    for (const AnimatorTransition& t : controller_->transitions) {
        const int to = controller_->StateIndex(t.to);
        if (to < 0) continue;
        if (!t.from.empty() && t.from != current.name) continue;
        if (t.from.empty() && to == state_ && !HasTrigger(t)) continue;
        // The ratio goes past 1 only for a looping clip: with a 2 s loop, an exitTime of 1.5 is
        // reached at 3 s.
        if (t.exitTime >= 0.0f && time_ / length + kClockSlack < t.exitTime) continue;
        if (t.exitTime < 0.0f && t.conditions.empty()) continue;
        bool holds = true;
        for (const AnimatorCondition& c : t.conditions) {
            const int p = controller_->ParameterIndex(c.parameter);
            // An unknown parameter fails the condition, which is why the loop that consumes
            // triggers can index without a check.
            if (p < 0 || values_[static_cast<std::size_t>(p)] != c.value) holds = false;
        }
        if (!holds) continue;
        // Triggers are consumed only after all conditions hold, so one blocked by another
        // condition stays set.
        for (const AnimatorCondition& c : t.conditions) {
            const int p = controller_->ParameterIndex(c.parameter);
            if (controller_->parameters[static_cast<std::size_t>(p)].type ==
                AnimatorParameterType::Trigger) {
                values_[static_cast<std::size_t>(p)] = false;
            }
        }
        Enter(to);
        return;
    }
}

void Animator::FireEvents(double from, double to, bool includeStart) {
    const AnimationClip& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
    if (clip.events.empty()) return;
    const double length = clip.length;
    // Each pass of a looping clip fires its events again.
    const int firstLoop =
        clip.loop && length > 0.0 ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastLoop = clip.loop && length > 0.0 ? static_cast<int>(std::floor(to / length)) : 0;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& e : clip.events) {
            const double at = loop * length + e.time;
            // The start of the interval is excluded, as the previous frame already fired it,
            // except in the first frame of a state. For a looping 1 s clip going from 0.9 to 1.1,
            // an event at 0.05 is tested at 0.05 and 1.05, and fires for the second.
            const bool after = includeStart ? at + kClockSlack >= from : at > from + kClockSlack;
            if (after && at <= to + kClockSlack) {
                e.Fire();
                // The method just called may have destroyed this animator or left it without a
                // state.
                if (!IsAlive() || state_ < 0) return;
            }
        }
    }
}

void Animator::Advance(float deltaTime) {
    if (!controller_ || state_ < 0) return;
    // At most one transition a frame, as the states' clips need a frame to start.
    TryTransition();
    const AnimatorState& current = controller_->states[static_cast<std::size_t>(state_)];
    const double from = time_;
    time_ += static_cast<double>(deltaTime) * speed * current.speed;
    // Once held at the end, from and time_ are equal, so the final events do not fire again each
    // frame.
    if (!current.clip.loop) time_ = std::min(time_, static_cast<double>(current.clip.length));
    const bool includeStart = entered_;
    // Cleared before the events run, so that a SetController called from one can set it again for
    // the new state.
    entered_ = false;
    ApplyPose();
    FireEvents(from, time_, includeStart);
}

void Animator::ApplyPose() {
    const AnimationClip& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
    const float t = StateTime();
    for (const AnimationTrack& track : clip.tracks) {
        SceneObject* target = track.path.empty() ? &Owner() : Owner().Find(track.path);
        if (!target) continue;
        const Vector3 value = track.Evaluate(t);
        switch (track.property) {
            case AnimatedProperty::LocalPosition:
                target->SetLocalPosition(value);
                break;
            case AnimatedProperty::LocalEulerAngles:
                target->SetLocalEulerAngles(value);
                break;
            case AnimatedProperty::LocalScale:
                target->SetLocalScale(value);
                break;
        }
    }
}

}  // namespace platform
