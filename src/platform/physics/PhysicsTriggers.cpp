// Trigger contacts: which collider pairs touch after each step, and their enter / stay / exit
// hooks on the components of both sides.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

uint64_t KeyOf(uint32_t a, uint32_t b) {
    const uint64_t lo = std::min(a, b);
    const uint64_t hi = std::max(a, b);
    return lo << 32 | hi;
}
int LowOf(uint64_t key) {
    return static_cast<int>(key >> 32);
}
int HighOf(uint64_t key) {
    return static_cast<int>(key & 0xffffffffu);
}
bool Involves(uint64_t key, int slot) {
    return LowOf(key) == slot || HighOf(key) == slot;
}

}  // namespace

void PhysicsModule::ReportTriggers() {
    found_.clear();
    world_->TriggerOverlaps(found_);
    keys_.clear();
    for (const auto& [a, b] : found_)
        keys_.push_back(KeyOf(a, b));
    std::sort(keys_.begin(), keys_.end());
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());

    // Merge the pairs touching now with those of the last step: both → stay, new → enter,
    // gone → exit.
    nextContacts_.clear();
    events_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < contacts_.size() || j < keys_.size()) {
        if (j == keys_.size() || (i < contacts_.size() && contacts_[i].key < keys_[j])) {
            const Contact& gone = contacts_[i++];
            if (gone.entered)
                events_.push_back({TriggerKind::Exit, gone.key, gone.a, gone.b, false});
        } else if (i == contacts_.size() || keys_[j] < contacts_[i].key) {
            const uint64_t key = keys_[j++];
            const Ref<Collider>& a = colliders_[LowOf(key)].collider;
            const Ref<Collider>& b = colliders_[HighOf(key)].collider;
            if (!a || !b) continue;
            nextContacts_.push_back({key, a, b, false});
            events_.push_back({TriggerKind::Enter, key, a, b, false});
        } else {
            const Contact& kept = contacts_[i++];
            ++j;
            nextContacts_.push_back(kept);
            const TriggerKind kind = kept.entered ? TriggerKind::Stay : TriggerKind::Enter;
            events_.push_back({kind, kept.key, kept.a, kept.b, false});
        }
    }
    contacts_.swap(nextContacts_);

    // A hook may end contacts (disabling, deactivating, destroying): events are looked up
    // again before each call.
    for (std::size_t k = 0; k < events_.size(); ++k)
        Dispatch(events_[k]);
    events_.clear();
}

void PhysicsModule::Dispatch(TriggerEvent& event) {
    if (event.done) return;
    event.done = true;
    Ref<Collider> a = event.a;
    Ref<Collider> b = event.b;
    if (event.kind != TriggerKind::Exit) {
        auto it = std::lower_bound(contacts_.begin(), contacts_.end(), event.key,
                                   [](const Contact& c, uint64_t key) { return c.key < key; });
        if (it == contacts_.end() || it->key != event.key) return;
        if (event.kind == TriggerKind::Enter) {
            if (it->entered) return;
            it->entered = true;
        } else if (!it->entered) {
            return;
        }
    }
    if (a && b) Notify(*a, *b, event.kind);
    if (a && b) Notify(*b, *a, event.kind);
}

void PhysicsModule::Notify(Collider& self, Collider& other, TriggerKind kind) {
    Ref<Collider> otherRef(&other);
    Ref<SceneObject> receivers[2] = {Ref<SceneObject>(&self.Owner()), Ref<SceneObject>()};
    const int bodySlot = self.slot_ >= 0 ? colliders_[self.slot_].body : -1;
    if (bodySlot >= 0 && bodies_[bodySlot].body) {
        SceneObject* bodyObject = &bodies_[bodySlot].body->Owner();
        if (bodyObject != &self.Owner()) receivers[1].Reset(bodyObject);
    }
    for (const Ref<SceneObject>& receiver : receivers) {
        for (std::size_t i = 0; receiver && otherRef && i < receiver->Components().size(); ++i) {
            Component* component = receiver->Components()[i].get();
            if (!component->IsActiveAndEnabled()) continue;
            switch (kind) {
                case TriggerKind::Enter:
                    component->OnTriggerEnter(other);
                    break;
                case TriggerKind::Stay:
                    component->OnTriggerStay(other);
                    break;
                case TriggerKind::Exit:
                    component->OnTriggerExit(other);
                    break;
            }
        }
    }
}

void PhysicsModule::EndContactsOf(int slot) {
    // Separations of this step not reported yet go first, while the collider is still here.
    for (std::size_t k = 0; k < events_.size(); ++k) {
        if (events_[k].kind == TriggerKind::Exit && Involves(events_[k].key, slot))
            Dispatch(events_[k]);
    }
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& c) {
        if (!Involves(c.key, slot)) return false;
        if (c.entered) ended.push_back(c);
        return true;
    });
    for (const Contact& c : ended) {
        if (c.a && c.b) Notify(*c.a, *c.b, TriggerKind::Exit);
        if (c.a && c.b) Notify(*c.b, *c.a, TriggerKind::Exit);
    }
}

void PhysicsModule::EndContactsWithoutBody(int bodySlot) {
    auto losesBody = [&](int slot) {
        const int body = colliders_[slot].body;
        return body < 0 || body == bodySlot;
    };
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& c) {
        if (!losesBody(LowOf(c.key)) || !losesBody(HighOf(c.key))) return false;
        if (c.entered) ended.push_back(c);
        return true;
    });
    for (const Contact& c : ended) {
        if (c.a && c.b) Notify(*c.a, *c.b, TriggerKind::Exit);
        if (c.a && c.b) Notify(*c.b, *c.a, TriggerKind::Exit);
    }
}

}  // namespace platform
