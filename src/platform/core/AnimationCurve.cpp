/*
 * Evaluates a curve through keyframes by cubic Hermite interpolation between neighbouring keys.
 * The constructor's sort and AddKey's insertion keep the keys in order of time, which Evaluate's
 * binary search depends on. The ready-made curves are ordinary key lists with computed tangents,
 * so they share the same evaluation.
 */
#include "platform/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// The sort is not stable: keys with equal times may end up in either order.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // A key with a time already present goes after the ones there.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The returns above leave time strictly between the first and last keys, so next is neither
    // the first key nor the end.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // At s = 0 only h00 is 1, and at s = 1 only h01, so the curve passes through both keys. The
    // tangents are slopes per unit of time and s runs from 0 to 1, hence the factor dt. Halfway,
    // the weights are 0.5, 0.125, 0.5 and -0.125.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both tangents equal to the slope the cubic becomes a straight line; equal times give
    // slope 0 instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

namespace {

// A curve through many samples of f with exact tangents: Hermite keeps it within ~1e-6 of f.
template <class F, class D>
AnimationCurve Sampled(F f, D derivative) {
    constexpr int kSteps = 32;
    std::vector<Keyframe> keys;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float d = derivative(t);
        keys.push_back({t, f(t), d, d});
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace

AnimationCurve AnimationCurve::OutBack() {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    return Sampled(
        [](float t) {
            // From 0 at t = 0 it rises to about 1.1 near t = 0.58, then settles at 1. The second
            // function is its derivative and must change with it.
            const float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        },
        [](float t) {
            const float u = t - 1.0f;
            return 3.0f * c3 * u * u + 2.0f * c1 * u;
        });
}

AnimationCurve AnimationCurve::InSine() {
    constexpr float halfPi = std::numbers::pi_v<float> / 2.0f;
    // Starts at 0 with slope 0 and reaches 1 with slope pi/2.
    return Sampled([](float t) { return 1.0f - std::cos(t * halfPi); },
                   [](float t) { return halfPi * std::sin(t * halfPi); });
}

}  // namespace platform
