/*
 * Keeps weak references to the registered animators and, in the animation phase, advances the
 * active ones by the scaled frame time.
 */
#include "platform/anim/AnimationModule.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace platform {

AnimationModule& AnimationModule::Get() {
    return Engine::Current().Module<AnimationModule>();
}

void AnimationModule::Register(Animator* animator) {
    for (const Ref<Animator>& r : animators_) {
        if (r.Get() == animator) return;
    }
    animators_.emplace_back(animator);
}

// Dead references go as well, so a null argument clears just those.
void AnimationModule::Unregister(const Animator* animator) {
    std::erase_if(animators_, [animator](const Ref<Animator>& r) {
        const Animator* a = r.Get();
        return a == nullptr || a == animator;
    });
}

void AnimationModule::OnAnimation() {
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
    const float dt = Time::DeltaTime();
    // An animation event may enable, disable or destroy animators: walk a copy of the list.
    scratch_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& animator : scratch_) {
        // Checked right before each call, because an event fired by an earlier animator may have
        // destroyed or disabled this one. An animator registered during the walk first advances in
        // the next frame.
        if (animator && animator->IsActiveAndEnabled()) animator->Advance(dt);
    }
    scratch_.clear();
}

}  // namespace platform
