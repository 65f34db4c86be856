/*
 * Puts a collider into the physics world when it is enabled, takes it out when disabled, and finds
 * the rigid body it rides on.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Rigidbody* Collider::AttachedRigidbody() const {
    return Owner().GetComponentInParent<Rigidbody>();
}

void Collider::Awake() {
    PhysicsModule::Get();
}

void Collider::OnEnable() {
    PhysicsModule::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    PhysicsModule::Get().RemoveCollider(*this);
}

}  // namespace platform
