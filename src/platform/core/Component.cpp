/*
 * Checks a component's own flags and its owner's state, then hands enable changes and sequence
 * work to the current engine.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awakening only the flag changes; Engine::Awaken reads it after Awake to decide
    // whether OnEnable runs.
    if (awakened_ && !destroyed_) Engine::Current().OnComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->ActiveInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (destroyed_ || !owner_->ActiveInHierarchy()) {
        Log::Error("Sequence not started: object \"" + owner_->Name() + "\" is inactive");
        return {};
    }
    return Engine::Current().Sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(const SequenceHandle& handle) {
    handle.Stop();
}

void Component::StopAllSequences() {
    // With a count of zero the scheduler isn't asked, which keeps the repeated stops during
    // teardown cheap.
    if (sequenceCount_ > 0) Engine::Current().Sequences().StopAllOf(this);
}

}  // namespace platform
