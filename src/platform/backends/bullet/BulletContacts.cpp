/*
 * Decides which objects Bullet may pair, and turns the contact manifolds of triggers into a list
 * of shape pairs that touch or have parted. MeetFilter judges a pair in the broadphase; in the
 * narrow phase NearCallback hands its refreshed manifolds to Refresh, which compares the pairs
 * touching now with those kept for that manifold and counts the difference through Hold. Collect
 * then drains the touched keys. Two rules tie this together: held_ matches the dispatcher's
 * manifolds index for index, and a key in touched_ keeps its entry in pairs_ until Collect.
 */
#include "platform/backends/bullet/BulletContacts.h"

#include <algorithm>

namespace platform::bullet {

namespace {

// The pointer is read unchecked, so an object needs its ObjectInfo set before Bullet can pair it.
const ObjectInfo& InfoOf(const btCollisionObject* object) {
    return *static_cast<const ObjectInfo*>(object->getUserPointer());
}

bool Meets(const ObjectInfo& a, uint32_t aLayers, const ObjectInfo& b, uint32_t bLayers) {
    return (a.trigger && (a.triggerMask & bLayers) != 0) ||
           (b.trigger && (b.triggerMask & aLayers) != 0);
}

// An object without layers (out of range) meets by its groups alone.
bool LayersMeet(const LayerCollisions& rows, uint32_t a, uint32_t b) {
    if (a == 0 || b == 0) return true;
    // Each turn clears the lowest set bit: 0b1010 reads row 1, then row 3, then stops. Only a's
    // rows are read, so the table must be symmetric for the order not to matter.
    for (uint32_t rest = a; rest != 0; rest &= rest - 1) {
        if ((rows[static_cast<std::size_t>(__builtin_ctz(rest))] & b) != 0) return true;
    }
    return false;
}

// Lists sized for a busy scene up front, so that its steps do not grow them.
constexpr std::size_t kTypicalPairs = 64;

// The smaller id goes in the high half, so (7, 3) and (3, 7) give one key and Collect can split it
// again.
uint64_t KeyOf(uint32_t a, uint32_t b) {
    const uint64_t lo = std::min(a, b);
    const uint64_t hi = std::max(a, b);
    return lo << 32 | hi;
}

}  // namespace

bool MeetFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0)
        return false;
    const ObjectInfo& a = InfoOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const ObjectInfo& b = InfoOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!LayersMeet(layers, a.layers, b.layers)) return false;
    if (!a.trigger && !b.trigger) return true;
    // -1 means no body; without the first test, two objects that have none would count as parts of
    // one.
    if (a.body >= 0 && a.body == b.body) return false;
    return Meets(a, a.layers, b, b.layers);
}

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(NearCallback);
    held_.reserve(kTypicalPairs);
    pairs_.reserve(kTypicalPairs);
    touched_.reserve(kTypicalPairs);
}

btPersistentManifold* TriggerDispatcher::getNewManifold(const btCollisionObject* body0,
                                                        const btCollisionObject* body1) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(body0, body1);
    held_.resize(static_cast<std::size_t>(getNumManifolds()));
    // The new manifold sits at the index the base class gave it, in the place the resize has just
    // added.
    held_[static_cast<std::size_t>(manifold->m_index1a)] = {.trigger = InfoOf(body0).trigger ||
                                                                       InfoOf(body1).trigger};
    return manifold;
}

// The dispatcher moves its last manifold into the freed place; so does the list beside it.
void TriggerDispatcher::releaseManifold(btPersistentManifold* manifold) {
    const auto index = static_cast<std::size_t>(manifold->m_index1a);
    // A reference into the list: its pairs must be let go before the last entry overwrites it.
    const Held& held = held_[index];
    for (int k = 0; k < held.count; ++k)
        Hold(held.keys[k], -1);
    held_[index] = held_.back();
    held_.pop_back();
    btCollisionDispatcher::releaseManifold(manifold);
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // When both sides rest, the default callback leaves the algorithm unrun, so the old contacts
    // stand and nothing is read again.
    if (!pair.m_algorithm || (!InfoOf(a).trigger && !InfoOf(b).trigger) ||
        !dispatcher.needsCollision(a, b))
        return;
    auto& self = static_cast<TriggerDispatcher&>(dispatcher);
    // Bullet appends to this array; resize(0) empties it but keeps its memory.
    self.refreshed_.resize(0);
    pair.m_algorithm->getAllContactManifolds(self.refreshed_);
    for (int i = 0; i < self.refreshed_.size(); ++i)
        self.Refresh(self.refreshed_[i]);
}

bool TriggerDispatcher::Held::Holds(uint64_t key) const {
    return std::find(keys, keys + count, key) != keys + count;
}

void TriggerDispatcher::Refresh(btPersistentManifold* manifold) {
    Held& held = held_[static_cast<std::size_t>(manifold->m_index1a)];
    if (!held.trigger) return;
    const ObjectInfo& a = InfoOf(manifold->getBody0());
    const ObjectInfo& b = InfoOf(manifold->getBody1());
    now_.count = 0;
    for (int k = 0; k < manifold->getNumContacts(); ++k) {
        const btManifoldPoint& point = manifold->getContactPoint(k);
        // Bullet keeps points whose surfaces have drawn slightly apart; a positive distance is a
        // gap, not a touch.
        if (point.getDistance() > 0.0f) continue;
        // The broadphase compared the layers of whole objects; here the two shapes at the point
        // must meet by their own.
        if (!Meets(a, a.LayerAt(point.m_index0), b, b.LayerAt(point.m_index1))) continue;
        const uint64_t key = KeyOf(a.IdAt(point.m_index0), b.IdAt(point.m_index1));
        if (!now_.Holds(key)) now_.keys[now_.count++] = key;
    }
    // With A and B held and B and C touching now, A loses a holder, C gains one, and B is only
    // marked as touched, so that Collect reports it again.
    for (int k = 0; k < held.count; ++k) {
        if (!now_.Holds(held.keys[k])) Hold(held.keys[k], -1);
    }
    for (int k = 0; k < now_.count; ++k) {
        if (!held.Holds(now_.keys[k])) Hold(now_.keys[k], +1);
        touched_.push_back(now_.keys[k]);
    }
    held.count = now_.count;
    std::copy(now_.keys, now_.keys + now_.count, held.keys);
}

// Several manifolds may hold one pair, as when a compound touches through more than one, so it
// ends only when the last lets go. An entry at zero stays until Collect, which has yet to report
// the end.
void TriggerDispatcher::Hold(uint64_t key, int delta) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const PairState& p, uint64_t k) { return p.key < k; });
    if (it == pairs_.end() || it->key != key) it = pairs_.insert(it, {.key = key});
    it->holders += delta;
    touched_.push_back(key);
}

void TriggerDispatcher::Collect(std::vector<TriggerContact>& out) {
    std::sort(touched_.begin(), touched_.end());
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    // Both lists are in key order: one walk finds every touched pair.
    auto it = pairs_.begin();
    bool ended = false;
    for (uint64_t key : touched_) {
        // Needs no check for the end, as each touched key has an entry here.
        while (it->key < key)
            ++it;
        PairState& state = *it;
        const bool touching = state.holders > 0;
        // A pair that began and ended since the last call was never reported, so it is dropped
        // silently.
        if (touching || state.reported) {
            out.push_back({static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key), touching});
        }
        ended = ended || !touching;
        state.reported = touching;
    }
    if (ended) std::erase_if(pairs_, [](const PairState& p) { return p.holders <= 0; });
    touched_.clear();
}

}  // namespace platform::bullet
