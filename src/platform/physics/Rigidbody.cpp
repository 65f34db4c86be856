/*
 * Keeps a body's settings and passes changes on to the physics module while the body is in its
 * world. A slot_ of 0 or more marks that time; OnEnable asks the module to add the body and
 * OnDisable to remove it. For a dynamic body in the world, velocities are read from the world and
 * forces go straight to it; outside it, the fields here hold them.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/PhysicsModule.h"

namespace platform {

void Rigidbody::SetMass(float mass) {
    // The floor keeps a zero or negative mass positive: SetMass(0) stores 1e-6.
    mass_ = std::max(mass, 1e-6f);
    MotionChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Without this return, setting the same value again would wipe the stored velocities.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // A body that is let go starts from rest.
    velocity_ = Vector3(0.0f);
    angularVelocity_ = Vector3(0.0f);
    MotionChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    MotionChanged();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    MotionChanged();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
    MotionChanged();
}

void Rigidbody::SetConstraints(int constraints) {
    constraints_ = constraints;
    MotionChanged();
}

void Rigidbody::SetSleepThresholds(float speed, float spin) {
    sleepSpeed_ = std::max(speed, 0.0f);
    sleepSpin_ = std::max(spin, 0.0f);
    MotionChanged();
}

void Rigidbody::MotionChanged() {
    // Outside the world there is no simulated body to update, so a new setting just stays in its
    // field.
    if (slot_ >= 0) PhysicsModule::Get().BodyMotionChanged(*this);
}

Vector3 Rigidbody::Velocity() const {
    if (isKinematic_) return Vector3(0.0f);
    if (slot_ < 0) return velocity_;
    PhysicsModule& physics = PhysicsModule::Get();
    return physics.World().Velocity(physics.BodyHandle(*this));
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // The field is written for a kinematic body too, but SetIsKinematic(false) clears it, so a
    // velocity set while kinematic does not outlast the release.
    velocity_ = velocity;
    if (slot_ >= 0 && !isKinematic_) {
        PhysicsModule& physics = PhysicsModule::Get();
        physics.World().SetVelocity(physics.BodyHandle(*this), velocity);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    if (isKinematic_) return Vector3(0.0f);
    if (slot_ < 0) return angularVelocity_;
    PhysicsModule& physics = PhysicsModule::Get();
    return physics.World().AngularVelocity(physics.BodyHandle(*this));
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    angularVelocity_ = angularVelocity;
    if (slot_ >= 0 && !isKinematic_) {
        PhysicsModule& physics = PhysicsModule::Get();
        physics.World().SetAngularVelocity(physics.BodyHandle(*this), angularVelocity);
    }
}

void Rigidbody::AddForce(const Vector3& force) {
    if (isKinematic_) return;
    if (slot_ < 0) {
        // Forces add up while the body is out of the world: two calls with (0, 1, 0) add (0, 2,
        // 0).
        force_ += force;
        return;
    }
    PhysicsModule& physics = PhysicsModule::Get();
    physics.World().AddForce(physics.BodyHandle(*this), force);
}

void Rigidbody::Awake() {
    PhysicsModule::Get();
}

void Rigidbody::OnEnable() {
    PhysicsModule::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    PhysicsModule::Get().RemoveBody(*this);
}

}  // namespace platform
