#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;
struct Ray;
struct RaycastHit;

// The physics of one engine: keeps the world in step with the scene's objects, runs the fixed
// steps (in scaled time, of Time::FixedDeltaTime(), none while that is 0) and reports trigger
// contacts. Colliders and rigid bodies register themselves while enabled.
class PhysicsModule final : public EngineModule {
  public:
    // Steps beyond this in one frame are dropped, so a slow frame cannot snowball.
    static constexpr int kMaxStepsPerFrame = 8;

    explicit PhysicsModule(PhysicsWorldFactory createWorld);
    ~PhysicsModule() override;

    static PhysicsModule& Get();

    void OnPhysics() override;
    void OnSceneDiscarded() override;

    // One fixed step: moved transforms into the world, the world stepped, dynamic bodies back
    // to their objects, then trigger enter / stay / exit.
    void Step(float seconds);
    // Moved transforms and changed colliders into the world (each step and each raycast).
    void SyncTransforms();
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    Vector3 Gravity() const { return world_->Gravity(); }
    // Colliders on the two layers (one layer: on that layer) stop meeting each other, or meet
    // again, in this scene's world and in those of the scenes after it; pairs already touching
    // keep touching until they part.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyMotionChanged(Rigidbody& body);
    // The world's handle of a body in the world.
    int BodyHandle(const Rigidbody& body) const;
    PhysicsWorld& World() { return *world_; }

  private:
    // A collider's id in the world is its slot and a generation, so that a pair reported for a
    // collider that has left is never taken for the next one in its slot; ids sort by slot.
    static constexpr int kGenerationBits = 12;
    static int SlotOf(uint32_t id) { return static_cast<int>(id >> kGenerationBits); }
    static bool Involves(uint64_t key, int slot);

    struct ColliderSlot {
        uint32_t id = 0;
        Ref<Collider> collider;
        Ref<SceneObject> parent;  // as last seen, to notice a new parent
        int body = -1;            // the body slot it moves with; -1 when static
        int lone = -1;            // world handle of a shape of its own (trigger or static)
        bool trigger = false;
        bool inWorld = false;
        bool attachDirty = true;
        bool reportedBad = false;  // a non-finite transform or size was reported once
        ShapeDesc shape;           // as the world has it
        Pose pose;                 // of a shape of its own, as the world has it
        Pose objectPose;           // the object's pose and scale in the current sync
        Vector3 objectScale{1.0f};
        // What the last sync saw: while these hold, the collider has neither moved nor changed.
        uint32_t seenTransform = 0;
        uint32_t seenChanges = 0;
        int seenLayer = 0;
    };
    struct BodySlot {
        Ref<Rigidbody> body;
        int handle = -1;
        std::vector<int> colliders;  // solid collider slots making its shape, in order
        std::vector<int> riders;     // every collider slot that moves with it, triggers too
        std::vector<ShapeDesc> shapes;
        bool shapesDirty = true;
        Pose pose;                   // as the world has it (set, or written back to the object)
        Pose target;                 // the object's pose in the current sync
        uint32_t seenTransform = 0;  // the object's transform version when pose was last read
        bool moved = true;           // in the current sync
        bool entered = false;        // given its shapes in a sync, and so in the world
        bool reportedBad = false;

        // Empties the slot for its next body; its lists keep their room.
        void Reset();
    };
    struct Contact {
        uint64_t key;  // lower id << 32 | higher id
        Ref<Collider> a;
        Ref<Collider> b;
        bool entered;
    };
    enum class TriggerKind { Enter, Stay, Exit };
    struct TriggerEvent {
        TriggerKind kind;
        uint64_t key;
        Ref<Collider> a;
        Ref<Collider> b;
        bool done;
    };

    int FindBody(const Collider& collider) const;
    // Moves the collider's slot onto a body slot (-1: none), keeping the bodies' riders.
    void SetBodyOf(int slot, int body);
    // The colliders on the object and below it look for their body again in the next sync.
    void FindBodiesBelow(const SceneObject& object);
    // Reads the object's pose and scale for this sync; false when they cannot be used.
    bool Usable(int slot);
    void Attach(int slot);
    void Detach(int slot);
    void UpdateShape(int slot);
    ShapeDesc Describe(int slot, const Vector3& offset, const Quaternion& rotation) const;
    // Moves the body in the world to its object's pose of this sync, if it moved.
    void Place(BodySlot& body);
    void WriteBack();

    void ReportTriggers();
    void UpdateContacts();
    // The collider of an id while that collider holds its slot.
    Ref<Collider> Live(uint32_t id) const;
    void Dispatch(TriggerEvent& event);
    void Notify(Collider& self, Collider& other, TriggerKind kind);
    void EndContactsOf(int slot);
    void EndContactsWithoutBody(int bodySlot);
    // Exits for the contacts of leaving_ from `first` on, which then leave the list.
    void NotifyLeaving(std::size_t first);
    void ResetWorld();

    PhysicsWorldFactory createWorld_;  // a fresh world for each scene
    LayerCollisions layerCollisions_;
    std::unique_ptr<PhysicsWorld> world_;
    std::vector<ColliderSlot> colliders_;
    std::vector<int> freeColliders_;
    std::vector<BodySlot> bodies_;
    std::vector<int> freeBodies_;
    double accumulator_ = 0.0;

    // Trigger bookkeeping, kept between steps so that a steady step allocates nothing.
    std::vector<TriggerContact> reported_;  // by the world after a step, in key order
    std::vector<Contact> contacts_;         // sorted by key
    std::vector<Contact> nextContacts_;
    std::vector<Contact> ended_;  // in the last step, in key order
    std::vector<TriggerEvent> events_;
    std::vector<Contact> leaving_;  // contacts ended by a collider or body leaving
};

}  // namespace platform
