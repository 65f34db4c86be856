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
    // Colliders on the two layers (or on one layer, with each other) stop meeting, solid or
    // trigger, from the next pairs found on, in this scene and the next ones; false meets again.
    // A layer outside 0 to 31 changes nothing.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace platform
