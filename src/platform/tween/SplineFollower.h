#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Spline.h"

namespace platform {

// Moves its object along a spline through world-space control points at followSpeed units per
// second of scaled time, facing along the spline. Disabled, it stays where it is; at the end of
// the spline it stops.
class SplineFollower : public Component {
  public:
    float followSpeed = 0.0f;

    void SetControlPoints(std::vector<Vector3> points);
    const std::vector<Vector3>& ControlPoints() const { return spline_.Points(); }
    const Spline& Path() const { return spline_; }

    // Puts the object at this distance along the spline now.
    void SetDistance(float distance);
    float Distance() const { return distance_; }
    bool AtEnd() const { return distance_ >= spline_.Length(); }

    void Update() override;

  private:
    void Place();

    Spline spline_;
    float distance_ = 0.0f;
    bool placed_ = false;
};

}  // namespace platform
