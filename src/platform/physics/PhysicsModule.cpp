/*
 * Runs a physics world in fixed steps and keeps it matched to the scene's colliders and rigid
 * bodies. Components register into slots, which tie them to their handles in the world. A step
 * reads changed objects into the world, advances it, writes the poses of awake bodies back to
 * their objects and then reports triggers. Solid colliders with a body join that body's compound,
 * and the others become lone shapes. A raycast runs the same sync first, but does not advance the
 * world.
 */
#include "platform/physics/PhysicsModule.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/FreeSlots.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Ray.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

// Shapes never shrink to nothing: a piece scaling in from zero still has a (tiny) shape.
constexpr float kMinExtent = 1e-4f;
// An infinite ray is cast this far.
constexpr float kFarthestRay = 1e5f;
// Lists sized for a busy scene up front, so that its frames do not grow them.
constexpr std::size_t kTypicalContacts = 64;
constexpr std::size_t kTypicalShapes = 4;

Pose PoseOf(const SceneObject& object) {
    return {object.Position(), object.Rotation()};
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const Pose& pose) {
    return Finite(pose.position) && std::isfinite(pose.rotation.w) &&
           Finite(Vector3(pose.rotation.x, pose.rotation.y, pose.rotation.z));
}

void ReportBad(const SceneObject& object, const char* what) {
    Log::Error("Physics: \"" + object.Path() + "\" has a " + what +
               " that is not a finite number; its physics stays where it was");
}

BodyMotion MotionOf(const Rigidbody& body) {
    const int c = body.Constraints();
    auto factor = [c](int x, int y, int z) {
        return Vector3((c & x) ? 0.0f : 1.0f, (c & y) ? 0.0f : 1.0f, (c & z) ? 0.0f : 1.0f);
    };
    BodyMotion motion;
    motion.mass = body.Mass();
    motion.kinematic = body.IsKinematic();
    motion.useGravity = body.UseGravity();
    motion.drag = body.Drag();
    motion.angularDrag = body.AngularDrag();
    motion.linearFactor =
        factor(RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
               RigidbodyConstraints::FreezePositionZ);
    motion.angularFactor =
        factor(RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
               RigidbodyConstraints::FreezeRotationZ);
    motion.sleepSpeed = body.SleepSpeed();
    motion.sleepSpin = body.SleepSpin();
    return motion;
}

}  // namespace

PhysicsModule::PhysicsModule(PhysicsWorldFactory createWorld)
    : createWorld_(std::move(createWorld)), world_(createWorld_()) {
    layerCollisions_.fill(~0u);
    for (auto* list : {&contacts_, &nextContacts_, &ended_, &leaving_})
        list->reserve(kTypicalContacts);
    reported_.reserve(kTypicalContacts);
    events_.reserve(kTypicalContacts);
}

PhysicsModule::~PhysicsModule() = default;

PhysicsModule& PhysicsModule::Get() {
    return Engine::Current().Module<PhysicsModule>();
}

// Saves up frame time and spends it in fixed steps, so the simulation does not follow the frame
// rate. With a step of 0.02 and a frame of 0.05, two steps run and 0.01 is carried over, as long
// as the cap allows two.
void PhysicsModule::OnPhysics() {
    const double step = Time::FixedDeltaTime();
    if (step <= 0.0) {
        accumulator_ = 0.0;
        return;
    }
    accumulator_ += Time::DeltaTime();
    int steps = 0;
    // The slack keeps a step that is due on this frame from slipping to the next by rounding.
    while (accumulator_ >= step - 1e-6 && steps < kMaxStepsPerFrame) {
        Step(static_cast<float>(step));
        accumulator_ -= step;
        ++steps;
    }
    // At the cap, whole steps still owed are dropped and only the part below one step stays;
    // otherwise one slow frame would burden the next ones with its debt.
    if (steps == kMaxStepsPerFrame) accumulator_ = std::fmod(accumulator_, step);
}

void PhysicsModule::OnSceneDiscarded() {
    ResetWorld();
}

void PhysicsModule::ResetWorld() {
    // Components may outlive their slots: with slot_ back at -1, a later removal does nothing and
    // a later add registers them afresh.
    for (ColliderSlot& slot : colliders_) {
        if (Collider* collider = slot.collider.Get()) collider->slot_ = -1;
    }
    for (BodySlot& slot : bodies_) {
        if (Rigidbody* body = slot.body.Get()) body->slot_ = -1;
    }
    colliders_.clear();
    freeColliders_.clear();
    bodies_.clear();
    freeBodies_.clear();
    contacts_.clear();
    events_.clear();
    accumulator_ = 0.0;
    world_ = createWorld_();
    world_->SetLayerCollisions(layerCollisions_);
}

// Bit n of row m is set when layers m and n meet, and both rows change together: ignoring layers 7
// and 15 clears bit 15 of row 7 and bit 7 of row 15. For one layer with itself, the second change
// just repeats the first.
void PhysicsModule::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    const uint32_t bit1 = static_cast<uint32_t>(LayerMask::Of(layer1));
    const uint32_t bit2 = static_cast<uint32_t>(LayerMask::Of(layer2));
    // A layer outside 0 to 31 has no bit and must leave here, before it is used as an index.
    if (bit1 == 0 || bit2 == 0 || GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    uint32_t& row1 = layerCollisions_[static_cast<std::size_t>(layer1)];
    uint32_t& row2 = layerCollisions_[static_cast<std::size_t>(layer2)];
    row1 = ignore ? row1 & ~bit2 : row1 | bit2;
    row2 = ignore ? row2 & ~bit1 : row2 | bit1;
    world_->SetLayerCollisions(layerCollisions_);
}

bool PhysicsModule::GetIgnoreLayerCollision(int layer1, int layer2) const {
    const uint32_t bit2 = static_cast<uint32_t>(LayerMask::Of(layer2));
    if (LayerMask::Of(layer1) == 0 || bit2 == 0) return false;
    return (layerCollisions_[static_cast<std::size_t>(layer1)] & bit2) == 0;
}

// The order matters: moves made by game code must reach the world before it advances, and objects
// must have their new poses before triggers are reported.
void PhysicsModule::Step(float seconds) {
    SyncTransforms();
    world_->Step(seconds);
    WriteBack();
    ReportTriggers();
}

// Returns the slot to its defaults but keeps the storage of its three lists for the next body.
void PhysicsModule::BodySlot::Reset() {
    std::vector<int> keptColliders = std::move(colliders);
    std::vector<int> keptRiders = std::move(riders);
    std::vector<ShapeDesc> keptShapes = std::move(shapes);
    *this = BodySlot{};
    keptColliders.clear();
    keptRiders.clear();
    keptShapes.clear();
    // Room for a few up front, so that a body first switched on in play does not grow them.
    keptColliders.reserve(kTypicalShapes);
    keptRiders.reserve(kTypicalShapes);
    keptShapes.reserve(kTypicalShapes);
    colliders = std::move(keptColliders);
    riders = std::move(keptRiders);
    shapes = std::move(keptShapes);
}

// --- registration ---

void PhysicsModule::AddCollider(Collider& collider) {
    if (collider.slot_ >= 0) return;
    const int slot = TakeSlot(colliders_, freeColliders_);
    // An id holds the slot in its high bits and a generation in the low ones, so an id kept from
    // the slot's former collider does not match the new one until the generation wraps. If there
    // were 8 generation bits, slot 3 would go from id 773 to 774.
    const uint32_t generation = (colliders_[slot].id + 1) & ((1u << kGenerationBits) - 1);
    colliders_[slot] = ColliderSlot{};
    colliders_[slot].id = static_cast<uint32_t>(slot) << kGenerationBits | generation;
    colliders_[slot].collider.Reset(&collider);
    collider.slot_ = slot;
}

// Detach uses the slot's body to find the compound that holds the shape, so the link to the body
// is cut only after it.
void PhysicsModule::RemoveCollider(Collider& collider) {
    const int slot = collider.slot_;
    if (slot < 0) return;
    EndContactsOf(slot);
    Detach(slot);
    SetBodyOf(slot, -1);
    const uint32_t id = colliders_[slot].id;
    colliders_[slot] = ColliderSlot{};
    // The id outlives the collider because AddCollider counts the next generation up from it.
    colliders_[slot].id = id;
    freeColliders_.push_back(slot);
    collider.slot_ = -1;
}

// Velocity and force held by the component are handed to the world here, unless the body is
// kinematic. The force is cleared either way, so it is given at most once.
void PhysicsModule::AddBody(Rigidbody& body) {
    if (body.slot_ >= 0) return;
    const int slot = TakeSlot(bodies_, freeBodies_);
    BodySlot& entry = bodies_[slot];
    entry.Reset();
    entry.body.Reset(&body);
    entry.pose = PoseOf(body.Owner());
    entry.handle = world_->AddBody(entry.pose, MotionOf(body));
    body.slot_ = slot;
    if (!body.IsKinematic()) {
        world_->SetVelocity(entry.handle, body.velocity_);
        world_->SetAngularVelocity(entry.handle, body.angularVelocity_);
        if (body.force_ != Vector3(0.0f)) world_->AddForce(entry.handle, body.force_);
    }
    body.force_ = Vector3(0.0f);
    entry.seenTransform = body.Owner().TransformVersion();
    FindBodiesBelow(body.Owner());
}

// Velocities are read back before the handle goes, so that a body switched off and on again
// continues at the speed it had.
void PhysicsModule::RemoveBody(Rigidbody& body) {
    const int slot = body.slot_;
    if (slot < 0) return;
    const int handle = bodies_[slot].handle;
    if (!body.IsKinematic()) {
        body.velocity_ = world_->Velocity(handle);
        body.angularVelocity_ = world_->AngularVelocity(handle);
    }
    EndContactsWithoutBody(slot);
    // In slot order, as a walk over every collider would meet them.
    std::vector<int>& riders = bodies_[slot].riders;
    std::sort(riders.begin(), riders.end());
    for (int rider : riders) {
        Detach(rider);
        // Set directly, as SetBodyOf would erase from the riders list while this loop walks it.
        // The next sync then looks for another body further up.
        colliders_[rider].body = -1;
        colliders_[rider].attachDirty = true;
    }
    world_->RemoveBody(handle);
    bodies_[slot].Reset();
    freeBodies_.push_back(slot);
    body.slot_ = -1;
}

void PhysicsModule::BodyMotionChanged(Rigidbody& body) {
    if (body.slot_ >= 0) world_->SetBodyMotion(bodies_[body.slot_].handle, MotionOf(body));
}

int PhysicsModule::BodyHandle(const Rigidbody& body) const {
    return bodies_[body.slot_].handle;
}

// --- keeping the world in step with the objects ---

int PhysicsModule::FindBody(const Collider& collider) const {
    // Starts at the collider's own object, so a body there wins over one on a parent. A body
    // without a slot is passed over, and the search goes on upward.
    for (const SceneObject* o = &collider.Owner(); o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            const auto* body = dynamic_cast<const Rigidbody*>(component.get());
            if (body && body->IsAlive() && body->slot_ >= 0) return body->slot_;
        }
    }
    return -1;
}

// Keeps both sides of the link equal: the collider's body and that body's riders. Riders include
// triggers, while a body's colliders list holds just the solid ones.
void PhysicsModule::SetBodyOf(int slot, int body) {
    ColliderSlot& entry = colliders_[slot];
    if (entry.body == body) return;
    if (entry.body >= 0) std::erase(bodies_[entry.body].riders, slot);
    entry.body = body;
    if (body >= 0) bodies_[body].riders.push_back(slot);
}

void PhysicsModule::FindBodiesBelow(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->slot_ >= 0) colliders_[collider->slot_].attachDirty = true;
    }
    for (const auto& child : object.Children())
        FindBodiesBelow(*child);
}

// Also stores the object's pose and scale in the slot. Attach, Describe and UpdateShape read these
// copies, so this must run before them in a sync.
bool PhysicsModule::Usable(int slot) {
    ColliderSlot& entry = colliders_[slot];
    const Collider& collider = *entry.collider;
    const SceneObject& object = collider.Owner();
    entry.objectPose = PoseOf(object);
    entry.objectScale = object.LossyScale();
    bool finite = Finite(entry.objectPose) && Finite(entry.objectScale);
    if (collider.ShapeKind() == Collider::Kind::Box) {
        const auto& box = static_cast<const BoxCollider&>(collider);
        finite = finite && Finite(box.Size()) && Finite(box.Center());
    } else {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        finite = finite && Finite(capsule.Center()) && std::isfinite(capsule.Radius()) &&
                 std::isfinite(capsule.Height());
    }
    if (!finite && !std::exchange(entry.reportedBad, true))
        ReportBad(object, "transform or collider size");
    return finite;
}

// Sizes use the absolute scale but the centre uses the signed one, so a mirrored object keeps
// positive sizes while its centre flips. With no offset or rotation, a box of size (2, 1, 1)
// centred at (1, 0, 0) under scale (-3, 1, 1) gets half extents (3, 0.5, 0.5) and its centre at
// (-3, 0, 0).
ShapeDesc PhysicsModule::Describe(int slot, const Vector3& offset,
                                  const Quaternion& rotation) const {
    const Collider& collider = *colliders_[slot].collider;
    const Vector3 scale = colliders_[slot].objectScale;
    const Vector3 size = glm::abs(scale);
    ShapeDesc desc;
    desc.colliderId = colliders_[slot].id;
    desc.layer = collider.Owner().Layer();
    desc.triggerMask = collider.TriggerMask();
    desc.rotation = rotation;
    Vector3 center(0.0f);
    if (collider.ShapeKind() == Collider::Kind::Box) {
        const auto& box = static_cast<const BoxCollider&>(collider);
        desc.kind = ShapeDesc::Kind::Box;
        desc.halfExtents = glm::max(glm::abs(box.Size()) * size * 0.5f, Vector3(kMinExtent));
        center = box.Center();
    } else {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        const int axis = std::clamp(capsule.Direction(), 0, 2);
        const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
        desc.kind = ShapeDesc::Kind::Capsule;
        desc.axis = axis;
        desc.radius = std::max(std::abs(capsule.Radius()) * across, kMinExtent);
        // Never shorter than its two round ends: radius 0.5 and height 2 along Y under scale (2,
        // 1, 1) give radius 1 and height 2, a sphere.
        desc.height = std::max(std::abs(capsule.Height()) * size[axis], 2.0f * desc.radius);
        center = capsule.Center();
    }
    desc.offset = offset + rotation * (center * scale);
    return desc;
}

// Chooses between the body's compound and a lone shape. The slot's body, trigger flag, pose and
// scale must be up to date before the call.
void PhysicsModule::Attach(int slot) {
    ColliderSlot& entry = colliders_[slot];
    entry.inWorld = true;
    if (entry.body >= 0 && !entry.trigger) {
        BodySlot& body = bodies_[entry.body];
        body.colliders.push_back(slot);
        // Set here because UpdateShape marks the body only when the description differs, and a
        // collider coming back may have the same one as before.
        body.shapesDirty = true;
        UpdateShape(slot);
        return;
    }
    entry.pose = entry.objectPose;
    entry.shape = Describe(slot, Vector3(0.0f), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    const int rideOn = entry.body >= 0 ? bodies_[entry.body].handle : -1;
    entry.lone = world_->AddLoneShape(entry.pose, entry.shape, entry.trigger, rideOn);
}

// Must run while the slot still names the body it was attached to. The lone handle is tested
// first, since a trigger riding on a body has both.
void PhysicsModule::Detach(int slot) {
    ColliderSlot& entry = colliders_[slot];
    if (!entry.inWorld) return;
    entry.inWorld = false;
    if (entry.lone >= 0) {
        world_->RemoveLoneShape(entry.lone);
        entry.lone = -1;
    } else if (entry.body >= 0) {
        BodySlot& body = bodies_[entry.body];
        std::erase(body.colliders, slot);
        body.shapesDirty = true;
    }
}

void PhysicsModule::UpdateShape(int slot) {
    ColliderSlot& entry = colliders_[slot];
    const SceneObject& object = entry.collider->Owner();
    if (entry.lone >= 0) {
        const ShapeDesc shape = Describe(slot, Vector3(0.0f), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        if (!(shape == entry.shape)) {
            entry.shape = shape;
            world_->SetLoneShape(entry.lone, shape);
        }
        if (!(entry.objectPose == entry.pose)) {
            entry.pose = entry.objectPose;
            world_->SetLonePose(entry.lone, entry.pose);
        }
        return;
    }
    // Placed by the local transforms below the body, so that a moving body does not
    // reshape its compound through rounding.
    BodySlot& body = bodies_[entry.body];
    const SceneObject& bodyObject = body.body->Owner();
    Vector3 offset(0.0f);
    Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (&object != &bodyObject) {
        Matrix4 local(1.0f);
        // Walks up from the collider and stops below the body, with each parent multiplied on the
        // left. The rotation is gathered separately because the matrix also holds scale.
        for (const SceneObject* o = &object; o && o != &bodyObject; o = o->Parent()) {
            local = o->LocalMatrix() * local;
            rotation = o->LocalRotation() * rotation;
        }
        // The matrix stops below the body and the body's pose carries no scale, so that scale is
        // applied here: a child at local (1, 0, 0) under a body of scale 2 lands at (2, 0, 0).
        offset = bodyObject.LossyScale() * Vector3(local[3]);
        rotation = glm::normalize(rotation);
    }
    const ShapeDesc shape = Describe(slot, offset, rotation);
    if (!(shape == entry.shape)) {
        entry.shape = shape;
        body.shapesDirty = true;
    }
}

// Only what moved or changed since the last sync is read: a collider whose object's transform,
// layer and settings are as they were, already in the world with its body, is skipped.
void PhysicsModule::SyncTransforms() {
    // Only notes which bodies were moved by something other than WriteBack. Nothing is sent until
    // the colliders have been read, as they decide the shapes.
    for (BodySlot& body : bodies_) {
        Rigidbody* rb = body.body.Get();
        if (!rb) continue;
        const SceneObject& object = rb->Owner();
        body.moved = object.TransformVersion() != body.seenTransform;
        if (!body.moved) continue;
        body.target = PoseOf(object);
        body.seenTransform = object.TransformVersion();
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderSlot& entry = colliders_[i];
        Collider* collider = entry.collider.Get();
        if (!collider) continue;
        const SceneObject& object = collider->Owner();
        if (entry.inWorld && !entry.attachDirty &&
            object.TransformVersion() == entry.seenTransform &&
            collider->changes_ == entry.seenChanges && object.Layer() == entry.seenLayer)
            continue;
        const int slot = static_cast<int>(i);
        const bool usable = Usable(slot);
        // Recorded even for unusable values, so that these alone do not cause another read of a
        // collider already in the world. It keeps its last good shape meanwhile.
        entry.seenTransform = object.TransformVersion();
        entry.seenChanges = collider->changes_;
        entry.seenLayer = object.Layer();
        if (!usable) continue;
        SceneObject* parent = collider->Owner().Parent();
        if (parent != entry.parent.Get()) {
            entry.parent.Reset(parent);
            entry.attachDirty = true;
        }
        if (entry.attachDirty) {
            entry.attachDirty = false;
            const int body = FindBody(*collider);
            if (!entry.inWorld || body != entry.body) {
                Detach(slot);
                SetBodyOf(slot, body);
                entry.trigger = collider->IsTrigger();
                Attach(slot);
                continue;
            }
        }
        // Triggers and solid colliders are held in different places, so a switch takes a full
        // detach and attach.
        if (collider->IsTrigger() != entry.trigger) {
            Detach(slot);
            entry.trigger = collider->IsTrigger();
            Attach(slot);
            continue;
        }
        UpdateShape(slot);
    }
    for (BodySlot& body : bodies_) {
        if (!body.body) continue;
        // A new body enters the world with its first shapes, at the place its object has now.
        const bool entering = !body.entered;
        if (entering) Place(body);
        if (body.shapesDirty) {
            body.shapesDirty = false;
            body.shapes.clear();
            for (int slot : body.colliders)
                body.shapes.push_back(colliders_[slot].shape);
            world_->SetBodyShapes(body.handle, body.shapes);
        }
        body.entered = true;
        if (!entering) Place(body);
    }
}

void PhysicsModule::Place(BodySlot& body) {
    if (!body.moved || body.target == body.pose) return;
    if (!Finite(body.target)) {
        if (!std::exchange(body.reportedBad, true)) ReportBad(body.body->Owner(), "transform");
        return;
    }
    body.pose = body.target;
    world_->SetBodyPose(body.handle, body.pose);
}

// A kinematic body follows its object instead of leading it, and a sleeping one has not moved, so
// neither is written back.
void PhysicsModule::WriteBack() {
    for (BodySlot& body : bodies_) {
        Rigidbody* rb = body.body.Get();
        if (!rb || rb->IsKinematic() || !world_->BodyAwake(body.handle)) continue;
        const Pose pose = world_->BodyPose(body.handle);
        SceneObject& object = rb->Owner();
        object.SetPosition(pose.position);
        object.SetRotation(pose.rotation);
        // What the object reads back, so that only a move by someone else looks like one.
        body.pose = PoseOf(object);
        body.target = body.pose;
        body.seenTransform = object.TransformVersion();
    }
}

// --- raycasts ---

bool PhysicsModule::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    const float length = glm::length(ray.direction);
    // Written as negated comparisons so that a NaN length or distance is turned down too.
    if (!(length > 0.0f) || !std::isfinite(length) || !Finite(ray.origin) || !(maxDistance > 0.0f))
        return false;
    // Game code may have moved objects since the last step; the ray must meet them where they are
    // now.
    SyncTransforms();
    const float distance = std::min(maxDistance, kFarthestRay);
    auto accept = [this, layerMask](uint32_t id) {
        const Collider* collider = colliders_[SlotOf(id)].collider.Get();
        return collider && LayerMask::Contains(layerMask, collider->Owner().Layer());
    };
    const Vector3 direction = ray.direction / length;
    WorldHit found;
    if (!world_->Raycast(ray.origin, direction, distance, accept, found)) return false;
    // The hit is found as a fraction of the ray's length: a long ray is cast again just as
    // far as needed, for a precise point.
    const float needed = found.distance + 1.0f;
    // With a distance of 100000 and a first hit at 10, needed is 11 and the ray is cast again over
    // 11 units. With a distance of 100 and a hit at 60, needed is 61, above the half, and the
    // first result stands.
    if (needed < distance * 0.5f) world_->Raycast(ray.origin, direction, needed, accept, found);
    const ColliderSlot& entry = colliders_[SlotOf(found.colliderId)];
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
    hit.collider = entry.collider;
    hit.object.Reset(&entry.collider->Owner());
    // A trigger riding on a body reports that body too; a collider without one gives an empty
    // reference.
    hit.rigidbody = entry.body >= 0 ? bodies_[entry.body].body : Ref<Rigidbody>();
    return true;
}

}  // namespace platform
