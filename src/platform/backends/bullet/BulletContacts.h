#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace platform::bullet {

// What a collision object stands for: the collider ids and layer bits of its shapes (a
// compound's in child order), the body it belongs to and, for a trigger, the layers it meets.
struct ObjectInfo {
    std::vector<uint32_t> colliderIds;
    std::vector<uint32_t> layerBits;
    uint32_t layers = 0;  // of all its shapes
    uint32_t triggerMask = 0;
    int body = -1;
    bool trigger = false;
    // The broadphase handles of the objects it is paired with (kept by PairCache), in Bullet's
    // memory, whose blocks are used again.
    btAlignedObjectArray<btBroadphaseProxy*> partners;

    uint32_t IdAt(int index) const { return colliderIds[Valid(index) ? index : 0]; }
    uint32_t LayerAt(int index) const { return layerBits[Valid(index) ? index : 0]; }

  private:
    bool Valid(int index) const {
        return index >= 0 && index < static_cast<int>(colliderIds.size());
    }
};

// Lets a pair into the broadphase only when some layer of one meets some layer of the other;
// then a pair with a trigger only when a trigger's mask holds the other's layers and the two are
// not of one body; solid pairs pass by their groups alone.
class MeetFilter final : public btOverlapFilterCallback {
  public:
    MeetFilter() { layers.fill(~0u); }

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;

    LayerCollisions layers;
};

// The world's dispatcher, keeping count of the trigger pairs that touch: each manifold with a
// trigger is read again only when the narrow phase has just refreshed it, so pairs at rest cost
// nothing.
class TriggerDispatcher final : public btCollisionDispatcher {
  public:
    explicit TriggerDispatcher(btCollisionConfiguration* configuration);

    btPersistentManifold* getNewManifold(const btCollisionObject* body0,
                                         const btCollisionObject* body1) override;
    void releaseManifold(btPersistentManifold* manifold) override;

    // The pairs that changed since the last call, and those refreshed while touching.
    void Collect(std::vector<TriggerContact>& out);

  private:
    struct PairState {
        uint64_t key = 0;
        int holders = 0;  // manifolds in which the pair touches
        bool reported = false;
    };

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    void Refresh(btPersistentManifold* manifold);
    void Hold(uint64_t key, int delta);

    // A manifold holds at most this many contact points, so at most this many touching pairs.
    static constexpr int kMostKeys = MANIFOLD_CACHE_SIZE;
    // Beside the dispatcher's manifolds, at the same index: whether one has a trigger and the
    // pairs it holds touching.
    struct Held {
        bool trigger = false;
        int count = 0;
        uint64_t keys[kMostKeys] = {};

        bool Holds(uint64_t key) const;
    };
    std::vector<Held> held_;
    // The pairs some manifold holds touching, or reported touching, sorted by key: a list, so
    // that a pair beginning or ending to touch takes no memory once it has grown.
    std::vector<PairState> pairs_;
    std::vector<uint64_t> touched_;  // pairs changed or refreshed since the last collect
    Held now_;
    btManifoldArray refreshed_;
};

}  // namespace platform::bullet
