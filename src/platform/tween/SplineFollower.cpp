/*
 * Carries a scene object along a spline by keeping a travelled distance and turning it into a
 * position and a facing. Update advances the distance by speed and frame time, SetDistance sets it
 * directly, and both write the object through Place.
 */
#include "platform/tween/SplineFollower.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

void SplineFollower::SetControlPoints(std::vector<Vector3> points) {
    spline_.SetPoints(std::move(points));
    distance_ = std::clamp(distance_, 0.0f, spline_.Length());
    // Makes the next Update place the object on the new curve even if the distance has not
    // changed.
    placed_ = false;
}

void SplineFollower::SetDistance(float distance) {
    distance_ = std::clamp(distance, 0.0f, spline_.Length());
    Place();
}

void SplineFollower::Update() {
    if (spline_.Points().size() < 2) return;
    // A negative speed runs backwards and stops at 0.
    const float next =
        std::clamp(distance_ + followSpeed * Time::DeltaTime(), 0.0f, spline_.Length());
    // A follower standing still leaves its object to others (the finish tweens it).
    if (next == distance_ && placed_) return;
    distance_ = next;
    Place();
}

void SplineFollower::Place() {
    if (spline_.Points().empty()) return;
    SceneObject& object = Owner();
    const Vector3 position = spline_.PointAt(distance_);
    object.SetPosition(position);
    object.LookAt(position + spline_.DirectionAt(distance_));
    placed_ = true;
}

}  // namespace platform
