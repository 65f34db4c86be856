/*
 * Interpolates a track's keys and looks up states and parameters by name, where the first match
 * wins and -1 means none.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace platform {

Vector3 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return Vector3(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The keys must be in ascending time order. The returns above leave a time strictly between
    // the first and last key, so next has a key before it. With values 10 at 1 s and 20 at 3 s,
    // 1.5 s gives 12.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const TrackKey& k) { return t < k.time; });
    const TrackKey& b = *next;
    const TrackKey& a = *(next - 1);
    const float span = b.time - a.time;
    return span <= 0.0f ? b.value : glm::mix(a.value, b.value, (time - a.time) / span);
}

int AnimatorController::StateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::ParameterIndex(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
