#pragma once

#include <limits>

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Ray.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

// Queries of the running engine's physics world.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider (triggers included) on a layer of `layerMask` that the ray meets
    // within `maxDistance`; false, with `hit` untouched, when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity) {
        return Raycast(ray, hit, maxDistance, LayerMask::kDefaultRaycastLayers);
    }
    static Vector3 Gravity();
};

}  // namespace platform
