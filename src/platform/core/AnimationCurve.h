#pragma once

#include <vector>

namespace platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// Keys with tangents, cubic Hermite between them, clamped before the first and after the last.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void AddKey(const Keyframe& key);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Standard out-back (overshoot 1.70158) and in-sine, over [0, 1].
    static AnimationCurve OutBack();
    static AnimationCurve InSine();

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
