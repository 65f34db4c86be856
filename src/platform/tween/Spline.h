#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

// A Catmull-Rom curve through its control points, addressed by arc length.
class Spline {
  public:
    void SetPoints(std::vector<Vector3> points);
    const std::vector<Vector3>& Points() const { return points_; }

    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // distance is clamped to [0, Length()].
    Vector3 PointAt(float distance) const;
    // Unit tangent; (0, 0, 1) for a spline of fewer than two distinct points.
    Vector3 DirectionAt(float distance) const;

  private:
    float ParameterAt(float distance) const;
    Vector3 Evaluate(float u) const;

    std::vector<Vector3> points_;
    std::vector<float> lengths_;  // arc length at each sample, kSamplesPerSegment per segment
};

}  // namespace platform
