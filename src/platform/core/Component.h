#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace platform {

class SceneObject;
class Collider;
class Engine;

// Behaviour attached to one scene object. The engine calls the hooks; a hook runs only for an
// enabled component on an active object, except Awake and OnDestroy, which pair up: Awake runs
// once, when the object is first active (after the scene or template that created it is fully
// built), enabled or not, and OnDestroy for every component whose Awake ran, enabled or not,
// active or not, so that it releases what Awake took.
class Component : public Object {
  public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs the sequence at once up to its first wait; it stops for good when this component's
    // object is destroyed or made inactive.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // Hooks.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    // Before the modules see the quit, so a change made here is still saved.
    virtual void OnApplicationQuit() {}

  private:
    friend class SceneObject;
    friend class Engine;
    friend class SequenceScheduler;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool destroyed_ = false;
    bool updating_ = false;  // started, enabled and active: cached for the update loops
    int sequenceCount_ = 0;
    std::size_t index_ = 0;  // position in the engine's creation-order list
};

}  // namespace platform

// The templates above reach the owner's components: SceneObject.h, which needs this class whole,
// defines them, so whoever includes this header can call them.
#include "platform/core/SceneObject.h"
