/*
 * Builds a Catmull-Rom curve through a list of points and looks it up by travelled distance.
 * SetPoints samples the curve into a table of running chord lengths. ParameterAt inverts that
 * table to turn a distance into a curve parameter, and Evaluate turns the parameter into a
 * position. The table is valid just for the points it was built from, so SetPoints replaces both.
 */
#include "platform/tween/Spline.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kSamplesPerSegment = 32;

Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                   float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void Spline::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    lengths_.clear();
    if (points_.size() < 2) return;
    const int segments = static_cast<int>(points_.size()) - 1;
    lengths_.reserve(static_cast<std::size_t>(segments * kSamplesPerSegment + 1));
    lengths_.push_back(0.0f);
    Vector3 previous = points_.front();
    // Entry i belongs to u = i / 32. Three points make 2 segments and so 65 entries, the first
    // being 0.
    for (int i = 1; i <= segments * kSamplesPerSegment; ++i) {
        const Vector3 p = Evaluate(static_cast<float>(i) / kSamplesPerSegment);
        lengths_.push_back(lengths_.back() + glm::length(p - previous));
        previous = p;
    }
}

// u runs from 0 at the first control point to (points - 1) at the last.
Vector3 Spline::Evaluate(float u) const {
    // Needs at least two points. The last point starts no segment of its own: with 4 points, u = 3
    // gives segment 2 and t = 1.
    const int last = static_cast<int>(points_.size()) - 1;
    const int segment = std::clamp(static_cast<int>(u), 0, last - 1);
    const float t = u - static_cast<float>(segment);
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    // The ends are mirrored so the curve starts and ends on its first and last points.
    const Vector3 p0 = segment > 0 ? points_[segment - 1] : 2.0f * p1 - p2;
    const Vector3 p3 = segment + 2 <= last ? points_[segment + 2] : 2.0f * p2 - p1;
    return CatmullRom(p0, p1, p2, p3, t);
}

float Spline::ParameterAt(float distance) const {
    const float d = std::clamp(distance, 0.0f, Length());
    // Finds the first entry beyond d, so lengths_[i - 1] <= d < lengths_[i]. Entry 0 is 0, which
    // makes i at least 1. At full length no entry is beyond d and the answer is the last point.
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    if (it == lengths_.end()) return static_cast<float>(points_.size() - 1);
    const auto i = static_cast<int>(it - lengths_.begin());
    const float a = lengths_[i - 1];
    const float b = lengths_[i];
    const float f = b > a ? (d - a) / (b - a) : 0.0f;
    // Halfway between entries 32 and 33 this gives 32.5 / 32 = 1.015625, just inside the second
    // segment.
    return (static_cast<float>(i - 1) + f) / kSamplesPerSegment;
}

Vector3 Spline::PointAt(float distance) const {
    if (points_.empty()) return Vector3(0.0f);
    if (points_.size() == 1) return points_.front();
    return Evaluate(ParameterAt(distance));
}

Vector3 Spline::DirectionAt(float distance) const {
    if (points_.size() < 2 || Length() <= 0.0f) return Vector3(0, 0, 1);
    constexpr float h = 1e-3f;
    const float u = ParameterAt(distance);
    const float last = static_cast<float>(points_.size() - 1);
    // A central difference that becomes one-sided at the ends, where u would leave the curve. It
    // is normalized below, so there is no need to divide by the step.
    const Vector3 d = Evaluate(std::min(u + h, last)) - Evaluate(std::max(u - h, 0.0f));
    const float length = glm::length(d);
    return length > 1e-6f ? d / length : Vector3(0, 0, 1);
}

}  // namespace platform
