/*
 * Postpones a boolean setter call on a component, scene object or rigidbody. The three public
 * methods differ in target type and in the setter they pass; all start the same ApplyLater
 * coroutine on the owner, which waits and then makes the call.
 */
#include "helpers/DelayedSetters.h"

#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/physics/Rigidbody.h"

namespace Wexa::Helpers {

namespace {

// What one call asks for; the sequence owns it.
template <class Target>
struct DelayedValue {
    float delay;
    platform::Ref<Target> c;
    bool value;
};

// A plain function pointer accepts just captureless lambdas, so no captured reference can dangle
// during the wait.
template <class Target>
using Setter = void (*)(Target&, bool);

// Parameters are taken by value so that the suspended coroutine keeps its own copies after the
// caller has returned.
template <class Target>
platform::Sequence ApplyLater(DelayedValue<Target> record, Setter<Target> apply) {
    co_await platform::WaitRealSeconds(record.delay);
    // The target is looked up after the wait, since it may have been destroyed meanwhile.
    if (Target* target = record.c.Get()) apply(*target, record.value);
}

}  // namespace

void BehaviourExtensions::SetEnabledDelayed(platform::Component& c, bool value,
                                            platform::Component& owner, float delay) {
    owner.StartSequence(ApplyLater<platform::Component>(
        {delay, &c, value}, [](platform::Component& target, bool v) { target.SetEnabled(v); }));
}

void SceneObjectExtensions::SetActive(platform::SceneObject& c, bool value,
                                      platform::Component& owner, float delay) {
    owner.StartSequence(ApplyLater<platform::SceneObject>(
        {delay, &c, value}, [](platform::SceneObject& target, bool v) { target.SetActive(v); }));
}

void RigidBodyExtensions::SetKinematic(platform::Rigidbody& c, bool value,
                                       platform::Component& owner, float delay) {
    owner.StartSequence(ApplyLater<platform::Rigidbody>(
        {delay, &c, value}, [](platform::Rigidbody& target, bool v) { target.SetIsKinematic(v); }));
}

}  // namespace Wexa::Helpers
