#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Rigidbody;

// A shape of its object in the physics world, sized by the object's scale. A solid collider on a
// rigid body's object or on a child of it moves with that body; a collider without a body follows
// its object's transform. A trigger only reports what it touches (OnTriggerEnter / Stay / Exit on
// the components of both objects) and pushes nothing. Disabling the component takes it out of the
// world.
//
// A trigger meets only the colliders whose object's layer is in its trigger mask (every layer
// unless set), never those of the body it rides on; two triggers meet when either mask holds the
// other's layer. Set the mask to the layers the trigger's hooks act on (none for a trigger that
// only catches raycasts), so that a pile of pieces does not pair every trigger with every
// neighbour. A pair in which both sides rest (asleep, not moved) is not tested again and calls
// no hook until one side moves; its enter and exit still come when they happen.
class Collider : public Component {
  public:
    enum class Kind { Box, Capsule };

    Kind ShapeKind() const { return kind_; }
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) {
        isTrigger_ = trigger;
        Changed();
    }
    int TriggerMask() const { return triggerMask_; }
    void SetTriggerMask(int layerMask) {
        triggerMask_ = layerMask;
        Changed();
    }
    // The nearest rigid body on this object or one of its ancestors; none for a static collider.
    Rigidbody* AttachedRigidbody() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    explicit Collider(Kind kind) : kind_(kind) {}
    // A setting of the shape changed: the physics module looks at it again.
    void Changed() { ++changes_; }

  private:
    friend class PhysicsModule;

    Kind kind_;
    bool isTrigger_ = false;
    int triggerMask_ = -1;
    int slot_ = -1;         // place in the physics module while in the world
    uint32_t changes_ = 0;  // grows with every change of a setting
};

// A box of `Size` around `Center`, both in the object's local space.
class BoxCollider final : public Collider {
  public:
    BoxCollider() : Collider(Kind::Box) {}

    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        Changed();
    }
    Vector3 Size() const { return size_; }
    void SetSize(const Vector3& size) {
        size_ = size;
        Changed();
    }

  private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

// A capsule along one local axis: `Height` from end to end (at least 2 × `Radius`).
class CapsuleCollider final : public Collider {
  public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() : Collider(Kind::Capsule) {}

    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        Changed();
    }
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        Changed();
    }
    float Height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        Changed();
    }
    int Direction() const { return direction_; }
    void SetDirection(int axis) {
        direction_ = axis;
        Changed();
    }

  private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = Y;
};

}  // namespace platform
