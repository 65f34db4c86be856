/*
 * Passes raycasts and gravity reads straight to the running engine's physics module and keeps no
 * state of its own.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsModule.h"

namespace platform {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return PhysicsModule::Get().Raycast(ray, hit, maxDistance, layerMask);
}

Vector3 Physics::Gravity() {
    return PhysicsModule::Get().Gravity();
}

}  // namespace platform
