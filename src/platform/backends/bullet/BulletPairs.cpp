#include "platform/backends/bullet/BulletPairs.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/backends/bullet/BulletContacts.h"

namespace platform::bullet {

namespace {

btAlignedObjectArray<btBroadphaseProxy*>& PartnersOf(btBroadphaseProxy* proxy) {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    return static_cast<ObjectInfo*>(object->getUserPointer())->partners;
}

void Forget(btBroadphaseProxy* proxy, btBroadphaseProxy* partner) {
    btAlignedObjectArray<btBroadphaseProxy*>& partners = PartnersOf(proxy);
    partners.swap(partners.findLinearSearch(partner), partners.size() - 1);
    partners.pop_back();
}

// An object with more pairs than this is rare: removing one takes no memory.
constexpr int kTypicalPairs = 64;

}  // namespace

PairCache::PairCache() {
    places_.reserve(kTypicalPairs);
}

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0,
                                                btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (getNumOverlappingPairs() != before) {
        PartnersOf(proxy0).push_back(proxy1);
        PartnersOf(proxy1).push_back(proxy0);
    }
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                       btDispatcher* dispatcher) {
    if (!findPair(proxy0, proxy1)) return nullptr;
    Forget(proxy0, proxy1);
    Forget(proxy1, proxy0);
    return btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
}

int PairCache::IndexOf(btBroadphaseProxy* proxy, btBroadphaseProxy* partner) {
    return static_cast<int>(findPair(proxy, partner) - &getOverlappingPairArray()[0]);
}

void PairCache::FindPlaces(btBroadphaseProxy* proxy) {
    const btAlignedObjectArray<btBroadphaseProxy*>& partners = PartnersOf(proxy);
    places_.clear();
    for (int i = 0; i < partners.size(); ++i)
        places_.push_back(IndexOf(proxy, partners[i]));
    std::sort(places_.begin(), places_.end());
}

// The walk it replaces cleans them in the order of the array.
void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    FindPlaces(proxy);
    for (int place : places_)
        cleanOverlappingPair(getOverlappingPairArray()[place], dispatcher);
}

// The walk it replaces removes, each time, the first of them in the array, whose place the last
// pair of the array then takes: while that pair is one of them too, the place stays theirs.
void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                      btDispatcher* dispatcher) {
    FindPlaces(proxy);
    std::size_t first = 0;
    std::size_t end = places_.size();
    while (first < end) {
        const int place = places_[first];
        const int last = getNumOverlappingPairs() - 1;
        const btBroadphasePair& pair = getOverlappingPairArray()[place];
        btBroadphaseProxy* partner = pair.m_pProxy0 == proxy ? pair.m_pProxy1 : pair.m_pProxy0;
        Forget(partner, proxy);
        btHashedOverlappingPairCache::removeOverlappingPair(proxy, partner, dispatcher);
        if (place != last && places_[end - 1] == last) {
            --end;
        } else {
            ++first;
        }
    }
    PartnersOf(proxy).resize(0);
}

}  // namespace platform::bullet
