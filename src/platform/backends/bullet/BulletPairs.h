#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

namespace platform::bullet {

// Bullet's hashed pair cache, keeping each object's pairs beside it (ObjectInfo::partners): an
// object taken out of the world frees its own pairs, in the order a walk over every pair of the
// world would meet them, instead of walking them all twice.
class PairCache final : public btHashedOverlappingPairCache {
  public:
    PairCache();

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                               btDispatcher* dispatcher) override;

  private:
    // Where the pair of the proxy and its partner lies in the cache's array.
    int IndexOf(btBroadphaseProxy* proxy, btBroadphaseProxy* partner);
    // The places of the proxy's pairs in the array, in order, into places_.
    void FindPlaces(btBroadphaseProxy* proxy);

    std::vector<int> places_;
};

}  // namespace platform::bullet
