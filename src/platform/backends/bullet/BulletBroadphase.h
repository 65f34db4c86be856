#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace platform::bullet {

// Bullet's tree broadphase, with each object of one layer that ignores itself in a tree of that
// layer's own: it is tested against the other trees and never against the objects beside it, so
// coins thrown together, each starting inside the others, cost their number and not its square.
// Which layers ignore themselves is read from `layers` as each object enters; an object whose
// layer changes its mind is put back (Misplaced) by the world.
class Broadphase final : public btDbvtBroadphase {
  public:
    Broadphase(btOverlappingPairCache* pairs, const LayerCollisions& layers);
    ~Broadphase() override;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                   int shapeType, void* userPtr, int collisionFilterGroup,
                                   int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                 btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                 const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

    // Each tree takes a shape in beside the nearest one: shapes entering in a row along the track
    // or in one place make a chain as deep as they are many, which every later move walks. A tree
    // that has grown to twice its size since it was last rebuilt (or since its smallest) is
    // rebuilt balanced; the world calls this before each step.
    void Rebalance();
    // Whether the proxy sits in another tree than its layer's place in `layers` asks for.
    bool Misplaced(const btBroadphaseProxy* proxy) const;

  private:
    struct Apart {
        uint32_t layer = 0;  // its bit
        btDbvt tree;
        int smallest = 0;  // the fewest leaves since it was last rebuilt
    };

    static void Rebalance(btDbvt& tree, int& smallest);

    // The bit of the object's one layer, if that layer ignores itself; 0 otherwise.
    uint32_t ApartLayerOf(const void* clientObject) const;
    // A proxy in a tree apart has the stage -1 - (the tree's index in apart_).
    int StageOf(uint32_t layer);
    Apart* ApartOf(const btDbvtProxy& proxy) const;
    // New pairs of the proxy's leaf with the trees apart that its layers meet (but its own).
    void CollideWithApart(btDbvtProxy& proxy, const Apart* own);

    const LayerCollisions& layers_;
    std::vector<std::unique_ptr<Apart>> apart_;
    int smallest_[2] = {0, 0};  // of the moving and the resting trees
    btAlignedObjectArray<const btDbvtNode*> rayStack_;
};

}  // namespace platform::bullet
