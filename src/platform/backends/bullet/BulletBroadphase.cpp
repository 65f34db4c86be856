/*
 * Extends Bullet's tree broadphase so that objects of a layer that does not collide with itself
 * sit in a tree of their own. Leaves of one such tree are never tested against each other, which
 * saves the pairs of large groups that ignore one another. A proxy's stage tells where it lives:
 * negative values point into apart_, others belong to the base class. Creating or moving a proxy
 * tests its leaf against the base trees and the apart trees its layers meet, and all pairs end up
 * in the one shared pair cache. Ray and box queries visit both kinds of tree.
 */
#include "platform/backends/bullet/BulletBroadphase.h"

#include <algorithm>
#include <new>

#include "platform/backends/bullet/BulletContacts.h"

namespace platform::bullet {

namespace {

// Adds the pairs of one leaf with the leaves of a tree, as Bullet's own broadphase does.
struct PairMaker final : btDbvt::ICollide {
    explicit PairMaker(btDbvtBroadphase& broadphase) : broadphase(broadphase) {}

    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a == b) return;
        broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data),
                                                   static_cast<btDbvtProxy*>(b->data));
        // Bullet's cleanup pass uses this count to decide how many pairs to look at, so pairs
        // added here must be counted too.
        ++broadphase.m_newpairs;
    }

    btDbvtBroadphase& broadphase;
};

// Hands each leaf's proxy to a query callback. The callback's result is ignored, so it cannot end
// the query early.
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(btBroadphaseAabbCallback& callback) : callback(callback) {}

    void Process(const btDbvtNode* leaf) override {
        callback.process(static_cast<btDbvtProxy*>(leaf->data));
    }

    btBroadphaseAabbCallback& callback;
};

// How many steps of its last move an object's leaf in a tree apart reaches ahead.
constexpr btScalar kStepsAhead = 3;
// A tree smaller than this is never rebuilt.
constexpr int kRebalanceFrom = 64;

// Looks up the row of the lowest bit in layer: 8 selects row 3. The layer must not be 0, for which
// __builtin_ctz is undefined. An object with no layers at all meets everything.
bool Meets(const LayerCollisions& rows, uint32_t layer, uint32_t layers) {
    return layers == 0 || (rows[static_cast<std::size_t>(__builtin_ctz(layer))] & layers) != 0;
}

// Needs the collision object's user pointer to be set to its ObjectInfo before the proxy is
// created; neither pointer is checked.
uint32_t LayersOf(const btDbvtProxy& proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    return static_cast<const ObjectInfo*>(object->getUserPointer())->layers;
}

}  // namespace

Broadphase::Broadphase(btOverlappingPairCache* pairs, const LayerCollisions& layers)
    : btDbvtBroadphase(pairs), layers_(layers) {}

Broadphase::~Broadphase() = default;

uint32_t Broadphase::ApartLayerOf(const void* clientObject) const {
    const auto* object = static_cast<const btCollisionObject*>(clientObject);
    const uint32_t layers = static_cast<const ObjectInfo*>(object->getUserPointer())->layers;
    // Exactly one bit set: 8 & 7 is 0, while 12 & 11 is 8. An object in several layers stays with
    // the base class, as does one in none.
    const bool one = layers != 0 && (layers & (layers - 1)) == 0;
    return one && !Meets(layers_, layers, layers) ? layers : 0;
}

// Finds the layer's tree, or adds one, and encodes its index as a negative stage: 0 becomes -1 and
// 2 becomes -3. Proxies keep this number, so entries of apart_ must not be removed or reordered.
int Broadphase::StageOf(uint32_t layer) {
    int index = 0;
    while (index < static_cast<int>(apart_.size()) && apart_[index]->layer != layer)
        ++index;
    if (index == static_cast<int>(apart_.size())) {
        apart_.push_back(std::make_unique<Apart>());
        apart_.back()->layer = layer;
        // A moved leaf is reinserted from up to four levels above its old place instead of from
        // the root.
        apart_.back()->tree.m_lkhd = 4;
    }
    return -1 - index;
}

Broadphase::Apart* Broadphase::ApartOf(const btDbvtProxy& proxy) const {
    return proxy.stage < 0 ? apart_[static_cast<std::size_t>(-1 - proxy.stage)].get() : nullptr;
}

void Broadphase::CollideWithApart(btDbvtProxy& proxy, const Apart* own) {
    const uint32_t layers = LayersOf(proxy);
    PairMaker maker(*this);
    for (auto& apart : apart_) {
        // The proxy's own tree is skipped because its layer does not collide with itself.
        if (apart.get() == own || !Meets(layers_, apart->layer, layers)) continue;
        // A leaf serves as the root of a one-node tree here.
        apart->tree.collideTTpersistentStack(apart->tree.m_root, proxy.leaf, maker);
    }
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                           int shapeType, void* userPtr, int collisionFilterGroup,
                                           int collisionFilterMask, btDispatcher* dispatcher) {
    const uint32_t layer = ApartLayerOf(userPtr);
    if (layer == 0) {
        auto* proxy = static_cast<btDbvtProxy*>(
            btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr,
                                          collisionFilterGroup, collisionFilterMask, dispatcher));
        CollideWithApart(*proxy, nullptr);
        return proxy;
    }
    // Allocated the way destroyProxy frees it. The proxy is not linked into the base class's stage
    // lists, so Bullet never moves it to its tree of resting objects.
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
        btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    // Must be set before ApartOf, which reads it.
    proxy->stage = StageOf(layer);
    // Drawn from the base class's counter, so ids stay unique across both kinds of proxy.
    proxy->m_uniqueId = ++m_gid;
    Apart& apart = *ApartOf(*proxy);
    proxy->leaf = apart.tree.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    PairMaker maker(*this);
    for (btDbvt& set : m_sets)
        set.collideTTpersistentStack(set.m_root, proxy->leaf, maker);
    CollideWithApart(*proxy, &apart);
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* absproxy, btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    Apart* apart = ApartOf(*proxy);
    if (!apart) {
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
        return;
    }
    apart->tree.remove(proxy->leaf);
    // Pairs go before the memory does, since the cache still reads the proxy to find them.
    m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    btAlignedFree(proxy);
    m_needcleanup = true;
}

void Broadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin,
                         const btVector3& aabbMax, btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    Apart* apart = ApartOf(*proxy);
    if (!apart) {
        // The trees apart are met again only when the leaf has grown or moved.
        const btDbvtNode* leaf = proxy->leaf;
        // Copied, because the base call may change the leaf in place.
        const btDbvtVolume before = leaf->volume;
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        // The leaf itself changes when Bullet takes a resting object back into its moving tree.
        // The old pointer is only compared, not read.
        if (proxy->leaf != leaf || !(before.Mins() == proxy->leaf->volume.Mins()) ||
            !(before.Maxs() == proxy->leaf->volume.Maxs()))
            CollideWithApart(*proxy, nullptr);
        return;
    }
    // The leaf reaches as far ahead as the object went since its last box: a flying coin is
    // moved in its tree every few steps and not in every one.
    const btVector3 ahead = (aabbMin - proxy->m_aabbMin) * kStepsAhead;
    // Stored only after ahead is taken from the old corner; the other way round ahead would be
    // zero. A move of 0.1 reaches 0.3 ahead.
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    // False means the enlarged leaf still holds the new box; its pairs were already made against
    // that enlarged leaf.
    if (!apart->tree.update(proxy->leaf, volume, ahead, gDbvtMargin)) return;
    m_needcleanup = true;
    PairMaker maker(*this);
    for (btDbvt& set : m_sets)
        set.collideTTpersistentStack(set.m_root, proxy->leaf, maker);
    CollideWithApart(*proxy, apart);
}

void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                         btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                         const btVector3& aabbMax) {
    btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    LeafVisitor visitor(rayCallback);
    for (auto& apart : apart_) {
        apart->tree.rayTestInternal(apart->tree.m_root, rayFrom, rayTo,
                                    rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                                    rayCallback.m_lambda_max, aabbMin, aabbMax, rayStack_, visitor);
    }
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                          btBroadphaseAabbCallback& callback) {
    // Leaves are larger than the objects' boxes, so the callback may get objects that lie just
    // outside the bounds.
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    LeafVisitor visitor(callback);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (auto& apart : apart_)
        apart->tree.collideTV(apart->tree.m_root, bounds, visitor);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // A few passes per call keep the trees in shape: 250 leaves with m_dupdates at 10 give 1 + 25
    // = 26.
    for (auto& apart : apart_)
        apart->tree.optimizeIncremental(1 + apart->tree.m_leaves * m_dupdates / 100);
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void Broadphase::Rebalance() {
    for (int set = 0; set < 2; ++set)
        Rebalance(m_sets[set], smallest_[set]);
    for (auto& apart : apart_)
        Rebalance(apart->tree, apart->smallest);
}

// Rebuilds a tree once it has more than doubled since its smallest size seen here. With smallest
// at 40, 80 leaves change nothing and 81 rebuild it; the next rebuild then needs 163, unless the
// tree shrinks in between. Leaf nodes survive the rebuild, so the proxies' leaf pointers stay
// valid.
void Broadphase::Rebalance(btDbvt& tree, int& smallest) {
    smallest = std::min(smallest, tree.m_leaves);
    if (tree.m_leaves < kRebalanceFrom || tree.m_leaves <= 2 * smallest) return;
    tree.optimizeTopDown();
    smallest = tree.m_leaves;
}

// True when the proxy's tree no longer fits its object, for instance after the object's layers
// changed. The tree is chosen only in createProxy, so such a proxy has to be created anew.
bool Broadphase::Misplaced(const btBroadphaseProxy* absproxy) const {
    const auto* proxy = static_cast<const btDbvtProxy*>(absproxy);
    const Apart* apart = ApartOf(*proxy);
    return (apart ? apart->layer : 0u) != ApartLayerOf(proxy->m_clientObject);
}

}  // namespace platform::bullet
