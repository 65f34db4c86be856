#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Axes a rigid body may not move along or turn about; combine with |.
struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 1 << 1;
    static constexpr int FreezePositionY = 1 << 2;
    static constexpr int FreezePositionZ = 1 << 3;
    static constexpr int FreezeRotationX = 1 << 4;
    static constexpr int FreezeRotationY = 1 << 5;
    static constexpr int FreezeRotationZ = 1 << 6;
    static constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
    static constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
    static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

// Puts its object under physics, with the solid colliders of its object and of its children.
// A dynamic body moves by gravity, forces and contacts and writes its motion back to the object;
// a kinematic body follows its object's transform (tweens move it) and pushes dynamic ones.
// Every setting can change at any time: a held piece becomes kinematic, a dropped one falls.
class Rigidbody final : public Component {
  public:
    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Velocity decays as e^(−drag × t).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    int Constraints() const { return constraints_; }
    void SetConstraints(int constraints);
    // Slower than these (units and radians per second) for two seconds, a dynamic body may fall
    // asleep, once every body it touches may; small pieces in a pile rest sooner with higher ones.
    float SleepSpeed() const { return sleepSpeed_; }
    float SleepSpin() const { return sleepSpin_; }
    void SetSleepThresholds(float speed, float spin);

    // World space, units per second; a kinematic body reports zero.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // World space, radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    // A force in world space acting over the next fixed step (ignored by a kinematic body).
    void AddForce(const Vector3& force);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsModule;

    void MotionChanged();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    int constraints_ = RigidbodyConstraints::None;
    float sleepSpeed_ = 0.8f;
    float sleepSpin_ = 1.0f;
    // Held while the body is out of the world; handed to it when it enters.
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    Vector3 force_{0.0f};
    int slot_ = -1;  // place in the physics module while in the world
};

}  // namespace platform
