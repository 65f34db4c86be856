#include "platform/backends/bullet/BulletWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/backends/bullet/BulletBroadphase.h"
#include "platform/backends/bullet/BulletContacts.h"
#include "platform/backends/bullet/BulletMemory.h"
#include "platform/backends/bullet/BulletPairs.h"
#include "platform/core/FreeSlots.h"

namespace platform {

namespace {

using bullet::ObjectInfo;

// Before any Bullet object exists.
const bool kPooled = (bullet::PoolBulletMemory(), true);

// Bodies meet everything; shapes without a body meet only bodies, so two of them never pair.
constexpr int kBodyGroup = 1 << 6;
constexpr int kStaticGroup = 1 << 7;
constexpr int kBodyMask = kBodyGroup | kStaticGroup;
constexpr int kStaticMask = kBodyGroup;
constexpr float kDefaultMargin = 0.04f;
// Pairs and contacts beyond these come from the heap; a world made for every scene load, sim's
// start-up included, does not clear pools of thousands first.
constexpr int kPooledManifolds = 1024;
constexpr int kPooledAlgorithms = 1024;

// The pools are sized when the configuration is constructed, so the numbers have to be passed in
// there.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledAlgorithms;
    return info;
}

btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
    // Bullet takes the quaternion with w last, whereas glm's constructor takes it first; BodyPose
    // reverses the order on the way back.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                       ToBt(position));
}
btTransform ToBt(const Pose& pose) {
    return ToBt(pose.position, pose.rotation);
}

// Layer 3 gives 8. A layer outside 0..31 gives no bit and so matches no mask; shifting by it would
// be undefined.
uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& desc) {
    if (desc.kind == ShapeDesc::Kind::Box) {
        auto box = std::make_unique<btBoxShape>(ToBt(desc.halfExtents));
        // The margin lies inside the extents: a thin box needs a thinner one.
        const float smallest =
            std::min({desc.halfExtents.x, desc.halfExtents.y, desc.halfExtents.z});
        // A smallest half extent of 0.02 gives a margin of 0.01; from 0.08 upward the default of
        // 0.04 applies.
        box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
        return box;
    }
    // The height includes both round caps, while Bullet wants only the part between them: height 2
    // and radius 0.5 leave 1. A height below twice the radius leaves 0, which is a sphere.
    const float cylinder = std::max(0.0f, desc.height - 2.0f * desc.radius);
    switch (desc.axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(desc.radius, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(desc.radius, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(desc.radius, cylinder);
    }
}

// Tells boxes from capsules and nothing more: size and capsule axis may differ, because callers
// build a new shape in any case.
bool SameKind(const btCollisionShape& shape, const ShapeDesc& desc) {
    const bool box = shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
    return box == (desc.kind == ShapeDesc::Kind::Box);
}

// The comparison is exact. Such a shape can sit directly on the rigid body; any offset or turn
// needs a compound to hold it.
bool IsPlain(const ShapeDesc& desc) {
    return desc.offset == Vector3(0.0f) && desc.rotation == Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

// Lists sized for a few shapes up front, so that a body or shape first switched on in play does
// not grow them.
constexpr std::size_t kTypicalShapes = 4;
// Bodies and shapes of their own kept for their next use, room for as many as a throw of coins.
constexpr std::size_t kTypicalSpares = 64;

struct Body {
    Body() {
        info.colliderIds.reserve(kTypicalShapes);
        info.layerBits.reserve(kTypicalShapes);
        shapes.reserve(kTypicalShapes);
    }

    ObjectInfo info;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;  // unless the body is one plain shape
    std::unique_ptr<btRigidBody> rigid;
    BodyMotion motion;
    bool inWorld = false;  // once it has had its first shapes
};

struct Lone {
    Lone() {
        info.colliderIds.reserve(1);
        info.layerBits.reserve(1);
    }

    ObjectInfo info;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    // The shape's place relative to pose; the object's world transform is pose times offset.
    btTransform offset;
    Pose pose;
    int group = kStaticGroup;
    int mask = kStaticMask;
    bool moved = true;  // since the last step: a shape moved wakes for a step
};

// Keeps the nearest hit that the filter lets through.
class NearestAccepted final : public btCollisionWorld::RayResultCallback {
  public:
    // The filter is kept by reference and must outlive the cast.
    explicit NearestAccepted(const std::function<bool(uint32_t)>& accept) : accept_(accept) {
        m_collisionFilterGroup = kBodyGroup | kStaticGroup;
        m_collisionFilterMask = -1;
        // The default cast stops within a fraction of the ray's length; this one is exact.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // Groups and masks are passed over here; which hits count is left to accept_, by collider id.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // Hits that are no nearer are dropped before the caller's filter is asked.
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        const auto* info =
            static_cast<const ObjectInfo*>(result.m_collisionObject->getUserPointer());
        // For a compound Bullet puts the child's index here. A single shape gives no such info,
        // and -1 makes IdAt fall back to the first id.
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const uint32_t id = info->IdAt(index);
        // Returning the old fraction leaves the ray at its present length, so shapes behind a
        // refused one can still be hit.
        if (!accept_(id)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        colliderId = id;
        // A normal given in the object's own space is turned by its rotation into world space.
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() *
                                          result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    uint32_t colliderId = 0;
    btVector3 normal{0, 0, 0};

  private:
    const std::function<bool(uint32_t)>& accept_;
};

class BulletWorld final : public PhysicsWorld {
  public:
    BulletWorld()
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // Shapes that do not move keep their boxes; the ones that move are updated as they move.
        world_.setForceUpdateAllAabbs(false);
        world_.getPairCache()->setOverlapFilterCallback(&meetFilter_);
        made_.reserve(kTypicalShapes);
        // Records made up front, so that the bodies and shapes first switched on in play (a
        // throw's coins) find theirs.
        spareBodies_.reserve(kTypicalSpares);
        spareLones_.reserve(kTypicalSpares);
        for (std::size_t i = 0; i < kTypicalSpares; ++i) {
            spareBodies_.push_back(std::make_unique<Body>());
            spareLones_.push_back(std::make_unique<Lone>());
        }
    }

    ~BulletWorld() override {
        for (auto& lone : lones_) {
            if (lone) world_.removeCollisionObject(lone->object.get());
        }
        for (auto& body : bodies_) {
            if (body && body->inWorld) world_.removeRigidBody(body->rigid.get());
        }
    }

    // Bodies and shapes of their own are kept once out of the world and used again, lists and all,
    // so that a coin or an icon switched on and off does not build its record anew.
    template <class T>
    static std::unique_ptr<T> Reuse(std::vector<std::unique_ptr<T>>& spare) {
        if (spare.empty()) return std::make_unique<T>();
        std::unique_ptr<T> kept = std::move(spare.back());
        spare.pop_back();
        return kept;
    }

    Vector3 Gravity() const override { return FromBt(world_.getGravity()); }
    // An object whose layer now ignores itself, or no longer does, moves to its new tree.
    void SetLayerCollisions(const LayerCollisions& rows) override {
        meetFilter_.layers = rows;
        for (auto& body : bodies_) {
            if (!body || !body->inWorld || !Misplaced(*body->rigid)) continue;
            const btBroadphaseProxy& proxy = *body->rigid->getBroadphaseHandle();
            const int group = proxy.m_collisionFilterGroup;
            const int mask = proxy.m_collisionFilterMask;
            world_.removeRigidBody(body->rigid.get());
            world_.addRigidBody(body->rigid.get(), group, mask);
            body->rigid->activate(true);  // resting inside a body it now meets
        }
        for (auto& lone : lones_) {
            if (!lone || !Misplaced(*lone->object)) continue;
            world_.removeCollisionObject(lone->object.get());
            world_.addCollisionObject(lone->object.get(), lone->group, lone->mask);
        }
    }

    int AddBody(const Pose& pose, const BodyMotion& motion) override {
        const int handle = TakeSlot(bodies_, freeBodies_);
        std::unique_ptr<Body> body = Reuse(spareBodies_);
        body->compound = std::make_unique<btCompoundShape>();
        body->rigid = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, body->compound.get()));
        body->rigid->setWorldTransform(ToBt(pose));
        body->rigid->setInterpolationWorldTransform(ToBt(pose));
        body->info.body = handle;
        body->info.colliderIds.push_back(0);
        body->info.layerBits.push_back(0);
        body->rigid->setUserPointer(&body->info);
        body->motion = motion;
        ApplyMotion(*body);
        bodies_[handle] = std::move(body);
        return handle;
    }

    void RemoveBody(int handle) override {
        std::unique_ptr<Body> body = std::move(bodies_[handle]);
        if (body->inWorld) world_.removeRigidBody(body->rigid.get());
        body->inWorld = false;
        body->rigid.reset();
        body->compound.reset();
        body->shapes.clear();
        body->info.colliderIds.clear();
        body->info.layerBits.clear();
        body->info.layers = 0;
        spareBodies_.push_back(std::move(body));
        freeBodies_.push_back(handle);
    }

    void SetBodyShapes(int handle, std::span<const ShapeDesc> shapes) override {
        Body& body = *bodies_[handle];
        if (ReshapeInPlace(body, shapes)) return;
        if (body.inWorld) world_.removeRigidBody(body.rigid.get());
        std::vector<std::unique_ptr<btCollisionShape>>& made = made_;
        made.clear();
        body.info.colliderIds.clear();
        body.info.layerBits.clear();
        body.info.layers = 0;
        for (const ShapeDesc& desc : shapes) {
            made.push_back(MakeShape(desc));
            body.info.colliderIds.push_back(desc.colliderId);
            body.info.layerBits.push_back(LayerBit(desc.layer));
            body.info.layers |= LayerBit(desc.layer);
        }
        if (body.info.colliderIds.empty()) {
            body.info.colliderIds.push_back(0);
            body.info.layerBits.push_back(0);
        }
        std::unique_ptr<btCompoundShape> compound;
        if (shapes.size() == 1 && IsPlain(shapes[0])) {
            body.rigid->setCollisionShape(made[0].get());
        } else {
            compound = std::make_unique<btCompoundShape>(shapes.size() > 4);
            for (std::size_t i = 0; i < shapes.size(); ++i)
                compound->addChildShape(ToBt(shapes[i].offset, shapes[i].rotation), made[i].get());
            body.rigid->setCollisionShape(compound.get());
        }
        body.shapes.swap(made);
        made.clear();
        body.compound = std::move(compound);
        Enter(body);
    }

    // In place: taking a body out of the world costs a walk over every pair in it.
    void SetBodyMotion(int handle, const BodyMotion& motion) override {
        Body& body = *bodies_[handle];
        body.motion = motion;
        ApplyMotion(body);
    }

    void SetBodyPose(int handle, const Pose& pose) override {
        btRigidBody& rigid = *bodies_[handle]->rigid;
        rigid.setWorldTransform(ToBt(pose));
        rigid.setInterpolationWorldTransform(ToBt(pose));
        rigid.activate(true);
        if (bodies_[handle]->inWorld) world_.updateSingleAabb(&rigid);
    }

    Pose BodyPose(int handle) const override {
        const btTransform& t = bodies_[handle]->rigid->getWorldTransform();
        const btQuaternion q = t.getRotation();
        // Bullet's w, x, y, z are handed over in glm's order, and normalizing removes rounding
        // drift from the matrix.
        return {FromBt(t.getOrigin()), glm::normalize(Quaternion(q.w(), q.x(), q.y(), q.z()))};
    }

    bool BodyAwake(int handle) const override { return bodies_[handle]->rigid->isActive(); }

    Vector3 Velocity(int handle) const override {
        return FromBt(bodies_[handle]->rigid->getLinearVelocity());
    }
    void SetVelocity(int handle, const Vector3& velocity) override {
        btRigidBody& rigid = *bodies_[handle]->rigid;
        rigid.setLinearVelocity(ToBt(velocity));
        // A sleeping body would keep the new velocity without moving, so it is woken.
        rigid.activate(true);
    }
    Vector3 AngularVelocity(int handle) const override {
        return FromBt(bodies_[handle]->rigid->getAngularVelocity());
    }
    void SetAngularVelocity(int handle, const Vector3& velocity) override {
        btRigidBody& rigid = *bodies_[handle]->rigid;
        rigid.setAngularVelocity(ToBt(velocity));
        rigid.activate(true);
    }
    void AddForce(int handle, const Vector3& force) override {
        btRigidBody& rigid = *bodies_[handle]->rigid;
        // The force acts through the centre and adds no spin. Several calls before a step add up.
        rigid.applyCentralForce(ToBt(force));
        rigid.activate(true);
    }

    int AddLoneShape(const Pose& pose, const ShapeDesc& shape, bool trigger, int body) override {
        const int handle = TakeSlot(lones_, freeLones_);
        std::unique_ptr<Lone> lone = Reuse(spareLones_);
        lone->info.colliderIds.assign(1, shape.colliderId);
        lone->info.layerBits.assign(1, 0);
        lone->info.body = body;
        lone->info.trigger = trigger;
        lone->moved = true;
        lone->object = std::make_unique<btCollisionObject>();
        lone->object->setUserPointer(&lone->info);
        // Not kinematic: a kinematic object would wake every body it touches in every step.
        if (trigger) {
            lone->object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                            btCollisionObject::CF_STATIC_OBJECT);
        }
        lone->group = body >= 0 ? kBodyGroup : kStaticGroup;
        lone->mask = body >= 0 ? kBodyMask : kStaticMask;
        lone->pose = pose;
        Shape(*lone, shape);
        world_.addCollisionObject(lone->object.get(), lone->group, lone->mask);
        lones_[handle] = std::move(lone);
        return handle;
    }

    void RemoveLoneShape(int handle) override {
        std::unique_ptr<Lone> lone = std::move(lones_[handle]);
        world_.removeCollisionObject(lone->object.get());
        lone->object.reset();
        lone->shape.reset();
        spareLones_.push_back(std::move(lone));
        freeLones_.push_back(handle);
    }

    void SetLoneShape(int handle, const ShapeDesc& shape) override {
        Lone& lone = *lones_[handle];
        lone.moved = true;
        // A new size alone keeps the shape's pairs: only a new kind or new layers re-pair it.
        if (SameKind(*lone.shape, shape) && lone.info.layers == LayerBit(shape.layer) &&
            lone.info.triggerMask == static_cast<uint32_t>(shape.triggerMask)) {
            Shape(lone, shape);
            world_.updateSingleAabb(lone.object.get());
            return;
        }
        // The filter reads layers and masks when a pair forms, so changed values take effect only
        // if the object leaves and comes back.
        world_.removeCollisionObject(lone.object.get());
        Shape(lone, shape);
        world_.addCollisionObject(lone.object.get(), lone.group, lone.mask);
    }

    void SetLonePose(int handle, const Pose& pose) override {
        Lone& lone = *lones_[handle];
        lone.pose = pose;
        lone.moved = true;
        const btTransform t = ToBt(pose) * lone.offset;
        lone.object->setWorldTransform(t);
        lone.object->setInterpolationWorldTransform(t);
        // Without this the broadphase would go on pairing the shape at its old place.
        world_.updateSingleAabb(lone.object.get());
    }

    void Step(float seconds) override {
        broadphase_.Rebalance();
        // A shape of its own rests unless moved (or, for a trigger, its body is awake): a pair in
        // which both sides rest is not tested again.
        bool resting = true;
        for (auto& lone : lones_) {
            if (!lone) continue;
            const int body = lone->info.body;
            const bool bodyAwake = body >= 0 && bodies_[body] && bodies_[body]->rigid->isActive();
            lone->object->forceActivationState(lone->moved || bodyAwake ? ACTIVE_TAG
                                                                        : ISLAND_SLEEPING);
            resting = resting && !lone->moved;
            lone->moved = false;
        }
        resting = resting && std::none_of(bodies_.begin(), bodies_.end(), [](const auto& body) {
                      return body && body->rigid->isActive();
                  });
        // A world wholly at rest would only walk its pairs and islands to change nothing; its
        // broadphase still takes its step, so that it keeps the shape it would have had.
        if (resting) {
            world_.computeOverlappingPairs();
            return;
        }
        world_.stepSimulation(seconds, 0, seconds);
    }

    void TriggerContacts(std::vector<TriggerContact>& out) override { dispatcher_.Collect(out); }

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 const std::function<bool(uint32_t)>& accept, WorldHit& hit) const override {
        const btVector3 from = ToBt(origin);
        // The direction is expected to have length 1; otherwise distances come out in multiples of
        // its length.
        const btVector3 to = ToBt(origin + direction * maxDistance);
        NearestAccepted nearest(accept);
        world_.rayTest(from, to, nearest);
        // On a miss, hit is left as it was.
        if (!nearest.hasHit()) return false;
        hit.colliderId = nearest.colliderId;
        // A fraction of 0.25 on a ray of 20 gives a distance of 5.
        hit.distance = nearest.m_closestHitFraction * maxDistance;
        hit.point = origin + direction * hit.distance;
        // A normal of zero length is passed on as it is, since normalizing it would divide by
        // zero.
        hit.normal =
            FromBt(nearest.normal.length2() > 0 ? nearest.normal.normalized() : nearest.normal);
        return true;
    }

  private:
    bool Misplaced(const btCollisionObject& object) const {
        return object.getBroadphaseHandle() && broadphase_.Misplaced(object.getBroadphaseHandle());
    }

    // Gives the lone a new shape with its ids, layers and transform. The broadphase is not told:
    // callers either refresh the box or add the object afterwards.
    void Shape(Lone& lone, const ShapeDesc& desc) {
        lone.shape = MakeShape(desc);
        lone.info.colliderIds[0] = desc.colliderId;
        lone.info.layerBits[0] = LayerBit(desc.layer);
        lone.info.layers = LayerBit(desc.layer);
        lone.info.triggerMask = static_cast<uint32_t>(desc.triggerMask);
        lone.offset = ToBt(desc.offset, desc.rotation);
        lone.object->setCollisionShape(lone.shape.get());
        const btTransform t = ToBt(lone.pose) * lone.offset;
        lone.object->setWorldTransform(t);
        lone.object->setInterpolationWorldTransform(t);
    }

    // A body of one plain shape that only changes size keeps its place and its pairs.
    bool ReshapeInPlace(Body& body, std::span<const ShapeDesc> shapes) {
        if (body.compound || body.shapes.size() != 1 || shapes.size() != 1 || !IsPlain(shapes[0]))
            return false;
        const ShapeDesc& desc = shapes[0];
        // A new id or layer takes the full route, because touching pairs are counted under the old
        // id and were let in by the old layer.
        if (!SameKind(*body.shapes[0], desc) || body.info.colliderIds[0] != desc.colliderId ||
            body.info.layerBits[0] != LayerBit(desc.layer))
            return false;
        std::unique_ptr<btCollisionShape> made = MakeShape(desc);
        // The new shape is in place before the old one is freed on the next line.
        body.rigid->setCollisionShape(made.get());
        body.shapes[0] = std::move(made);
        // Inertia depends on size, so the motion settings are worked out again. This also wakes
        // the body.
        ApplyMotion(body);
        world_.updateSingleAabb(body.rigid.get());
        return true;
    }

    // Puts the body (back) into the world with its motion settings; one without shapes meets
    // nothing.
    void Enter(Body& body) {
        ApplyMotion(body);
        world_.addRigidBody(body.rigid.get(), kBodyGroup, body.shapes.empty() ? 0 : kBodyMask);
        body.inWorld = true;
    }

    void ApplyMotion(Body& body) {
        btRigidBody& rigid = *body.rigid;
        const BodyMotion& m = body.motion;
        int flags = rigid.getCollisionFlags();
        if (m.kinematic) {
            // Zero mass makes Bullet mark the body static, so the flags are written after this
            // call, with the static bit cleared.
            rigid.setMassProps(0.0f, btVector3(0, 0, 0));
            flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) &
                    ~btCollisionObject::CF_STATIC_OBJECT;
            rigid.setCollisionFlags(flags);
            // A body that was moving freely must not carry its old speed into kinematic motion.
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            // Awake while it moves; two seconds after its last move it rests and wakes no one.
            rigid.forceActivationState(ACTIVE_TAG);
            rigid.setDeactivationTime(0.0f);
        } else {
            rigid.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet takes a mass of zero as static, so zero or negative values become a tiny
            // positive mass.
            const float mass = std::max(m.mass, 1e-6f);
            btVector3 inertia(0, 0, 0);
            // Uses the current shape, so the shape must be set before the motion is applied.
            rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
            rigid.setMassProps(mass, inertia);
            // Brings the world-space inertia in line with the new local values.
            rigid.updateInertiaTensor();
            rigid.forceActivationState(ACTIVE_TAG);
            rigid.setDeactivationTime(0.0f);
        }
        rigid.setSleepingThresholds(m.sleepSpeed, m.sleepSpin);
        if (m.useGravity) {
            // The flag decides whether adding the body gives it the world's gravity; the explicit
            // value covers a body that is already in the world.
            rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            rigid.setGravity(world_.getGravity());
        } else {
            rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rigid.setGravity(btVector3(0, 0, 0));
        }
        // Bullet multiplies speed by (1 - damping) to the power of the step time, so this form
        // gives exp(-drag × time). Drag 1 becomes a damping of about 0.632 and leaves about 37% of
        // the speed after one second. Negative drag counts as zero.
        rigid.setDamping(1.0f - std::exp(-std::max(0.0f, m.drag)),
                         1.0f - std::exp(-std::max(0.0f, m.angularDrag)));
        // A factor of zero on an axis stops forces and impulses from moving the body along it; the
        // angular one does the same for turning.
        rigid.setLinearFactor(ToBt(m.linearFactor));
        rigid.setAngularFactor(ToBt(m.angularFactor));
    }

    btDefaultCollisionConfiguration configuration_{PoolSizes()};
    bullet::TriggerDispatcher dispatcher_;
    bullet::MeetFilter meetFilter_;
    bullet::PairCache pairCache_;
    bullet::Broadphase broadphase_{&pairCache_, meetFilter_.layers};
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<int> freeBodies_;
    std::vector<std::unique_ptr<Lone>> lones_;
    std::vector<int> freeLones_;
    std::vector<std::unique_ptr<Body>> spareBodies_;
    std::vector<std::unique_ptr<Lone>> spareLones_;
    std::vector<std::unique_ptr<btCollisionShape>> made_;  // the shapes of a body being reshaped
};

}  // namespace

// The caller owns the world; destroying it frees the bodies and shapes still in it.
std::unique_ptr<PhysicsWorld> CreateBulletWorld() {
    return std::make_unique<BulletWorld>();
}

}  // namespace platform
