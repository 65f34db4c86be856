/*
 * Forwards each static call to the PhysicsModule of the running engine and keeps no state of its
 * own, so an engine with that module must be current before a call is made.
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

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsModule::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsModule::Get().GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace platform
