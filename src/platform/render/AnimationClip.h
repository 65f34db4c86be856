#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;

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

// Called with the animator's object when the clip passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::function<void(SceneObject&)> function;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace platform
