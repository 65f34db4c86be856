#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// The physics engine under the physics module, reached through integer handles. Every shape
// carries the id of its collider, which comes back in overlaps and hits.

struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const Pose&) const = default;
};

// A collider's shape in world units, placed by `offset` and `rotation` in the frame of its body
// (or of its own object for a shape of its own), with the layer of its collider and, for a
// trigger, the layers it meets.
struct ShapeDesc {
    enum class Kind { Box, Capsule };

    uint32_t colliderId = 0;
    int layer = 0;
    int triggerMask = -1;
    Kind kind = Kind::Box;
    Vector3 halfExtents{0.5f};
    float radius = 0.5f;
    float height = 2.0f;  // capsule, end to end
    int axis = 1;         // capsule: 0 x, 1 y, 2 z
    Vector3 offset{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const ShapeDesc&) const = default;
};

// Row n holds, for each layer m, whether colliders on layers n and m meet (bit m).
using LayerCollisions = std::array<uint32_t, 32>;

struct BodyMotion {
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    Vector3 linearFactor{1.0f};
    Vector3 angularFactor{1.0f};
    // A dynamic body slower than these (units and radians per second) for two seconds may sleep,
    // once every body it touches may.
    float sleepSpeed = 0.8f;
    float sleepSpin = 1.0f;
};

// A trigger pair (collider ids, lower first) whose touching changed in the last step, or that
// touched in it with one side awake.
struct TriggerContact {
    uint32_t low = 0;
    uint32_t high = 0;
    bool touching = false;
};

struct WorldHit {
    uint32_t colliderId = 0;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

class PhysicsWorld {
  public:
    virtual ~PhysicsWorld() = default;

    virtual Vector3 Gravity() const = 0;
    // Which layers meet at all, solid or trigger: bit m of row n is set when colliders on layers
    // n and m may touch (every bit unless set). It holds for the pairs found from then on.
    virtual void SetLayerCollisions(const LayerCollisions& rows) = 0;

    // A new body takes its velocity and forces at once, and enters the world, where it meets
    // others, with its first shapes.
    virtual int AddBody(const Pose& pose, const BodyMotion& motion) = 0;
    virtual void RemoveBody(int body) = 0;
    // The body's solid shapes; none leaves it a point mass, which meets nothing.
    virtual void SetBodyShapes(int body, std::span<const ShapeDesc> shapes) = 0;
    virtual void SetBodyMotion(int body, const BodyMotion& motion) = 0;
    virtual void SetBodyPose(int body, const Pose& pose) = 0;
    virtual Pose BodyPose(int body) const = 0;
    // False while a dynamic body rests asleep (its pose does not change).
    virtual bool BodyAwake(int body) const = 0;
    virtual Vector3 Velocity(int body) const = 0;
    virtual void SetVelocity(int body, const Vector3& velocity) = 0;
    virtual Vector3 AngularVelocity(int body) const = 0;
    virtual void SetAngularVelocity(int body, const Vector3& velocity) = 0;
    virtual void AddForce(int body, const Vector3& force) = 0;

    // A shape of its own: a trigger, or a solid collider without a body. `body` is the body a
    // trigger rides on (-1 for none): it never overlaps that body's own shapes, and it rests
    // while that body sleeps and it is not moved. A trigger meets another collider when its mask
    // holds the other's layer; two triggers meet when either mask holds the other's layer.
    virtual int AddLoneShape(const Pose& pose, const ShapeDesc& shape, bool trigger, int body) = 0;
    virtual void RemoveLoneShape(int lone) = 0;
    virtual void SetLoneShape(int lone, const ShapeDesc& shape) = 0;
    virtual void SetLonePose(int lone, const Pose& pose) = 0;

    virtual void Step(float seconds) = 0;
    // After a step, the trigger pairs that began or stopped touching in it, and those still
    // touching with an awake side (appended, each pair once). Pairs at rest are left out; so is a
    // pair whose collider left the world, except as not touching.
    virtual void TriggerContacts(std::vector<TriggerContact>& out) = 0;
    // The nearest hit within maxDistance on a collider that `accept` lets through.
    virtual bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                         const std::function<bool(uint32_t colliderId)>& accept,
                         WorldHit& hit) const = 0;
};

// Makes a fresh, empty world (the physics module asks for one per scene).
using PhysicsWorldFactory = std::function<std::unique_ptr<PhysicsWorld>()>;

}  // namespace platform
