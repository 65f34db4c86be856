#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

// A half-line from an origin along a unit direction.
struct Ray {
    Ray() = default;
    Ray(const Vector3& rayOrigin, const Vector3& rayDirection)
        : origin(rayOrigin), direction(glm::normalize(rayDirection)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

// What a raycast hit: the point, the surface normal there, the distance from the ray's origin,
// the collider with its object and the rigid body it belongs to (empty for a static collider).
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<SceneObject> object;
    Ref<Rigidbody> rigidbody;
};

}  // namespace platform
