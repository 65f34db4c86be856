#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct TrackKey {
    float time = 0.0f;
    Vector3 value{0.0f};
};

// Keys of one property of one object, interpolated linearly; held before the first and after
// the last key.
struct AnimationTrack {
    std::string path;  // child path from the animator's object ("" = the object itself)
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<TrackKey> keys;

    Vector3 Evaluate(float time) const;
};

// A method of a component called when the clip passes `time`. The component is held weakly: once
// it is destroyed the event does nothing.
struct AnimationEvent {
    float time = 0.0f;
    Ref<Component> target;
    std::function<void(Component&)> method;

    template <class T>
    static AnimationEvent Call(float time, T* target, void (T::*method)()) {
        return {time, target, [method](Component& c) { (static_cast<T&>(c).*method)(); }};
    }
    void Fire() const {
        if (Component* c = target.Get()) method(*c);
    }
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace platform
