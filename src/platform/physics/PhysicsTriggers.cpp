// Trigger contacts: which collider pairs touch after each step, and their enter / stay / exit
// hooks on the components of both sides.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

uint64_t KeyOf(uint32_t low, uint32_t high) {
    return static_cast<uint64_t>(low) << 32 | high;
}
uint32_t LowOf(uint64_t key) {
    return static_cast<uint32_t>(key >> 32);
}
uint32_t HighOf(uint64_t key) {
    return static_cast<uint32_t>(key);
}

// The entry of a key in a list sorted by key, or its end.
template <class Contacts>
auto Find(Contacts& contacts, uint64_t key) {
    auto it = std::lower_bound(contacts.begin(), contacts.end(), key,
                               [](const auto& c, uint64_t k) { return c.key < k; });
    return it != contacts.end() && it->key == key ? it : contacts.end();
}

}  // namespace

Ref<Collider> PhysicsModule::Live(uint32_t id) const {
    const auto slot = static_cast<std::size_t>(SlotOf(id));
    if (slot >= colliders_.size() || colliders_[slot].id != id) return {};
    return colliders_[slot].collider;
}

bool PhysicsModule::Involves(uint64_t key, int slot) {
    return SlotOf(LowOf(key)) == slot || SlotOf(HighOf(key)) == slot;
}

// Only the pairs the world reports are looked at: those that began or ended touching in this
// step, and those still touching with an awake side (stay). A pair at rest costs nothing.
void PhysicsModule::ReportTriggers() {
    reported_.clear();
    world_->TriggerContacts(reported_);
    if (reported_.empty()) return;
    UpdateContacts();

    events_.clear();
    for (const TriggerContact& c : reported_) {
        const uint64_t key = KeyOf(c.low, c.high);
        auto it = Find(contacts_, key);
        if (c.touching) {
            if (it == contacts_.end()) continue;
            const TriggerKind kind = it->entered ? TriggerKind::Stay : TriggerKind::Enter;
            events_.push_back({kind, key, it->a, it->b, false});
        } else if (it == contacts_.end()) {
            auto gone = Find(ended_, key);
            if (gone != ended_.end() && gone->entered)
                events_.push_back({TriggerKind::Exit, key, gone->a, gone->b, false});
        }
    }

    // A hook may end contacts (disabling, deactivating, destroying): events are looked up
    // again before each call.
    for (std::size_t k = 0; k < events_.size(); ++k)
        Dispatch(events_[k]);
    events_.clear();
}

// Pairs that began touching join the contacts, those that ended leave them (kept in `ended_`
// for their exit); both lists are in key order.
void PhysicsModule::UpdateContacts() {
    ended_.clear();
    bool changed = false;
    for (const TriggerContact& c : reported_) {
        const bool known = Find(contacts_, KeyOf(c.low, c.high)) != contacts_.end();
        if (known != c.touching) {
            changed = true;
            break;
        }
    }
    if (!changed) return;
    nextContacts_.clear();
    std::size_t i = 0;
    for (const TriggerContact& c : reported_) {
        const uint64_t key = KeyOf(c.low, c.high);
        while (i < contacts_.size() && contacts_[i].key < key)
            nextContacts_.push_back(contacts_[i++]);
        const bool known = i < contacts_.size() && contacts_[i].key == key;
        if (known) {
            (c.touching ? nextContacts_ : ended_).push_back(contacts_[i]);
            ++i;
            continue;
        }
        if (!c.touching) continue;
        Ref<Collider> a = Live(c.low);
        Ref<Collider> b = Live(c.high);
        if (a && b) nextContacts_.push_back({key, a, b, false});
    }
    while (i < contacts_.size())
        nextContacts_.push_back(contacts_[i++]);
    contacts_.swap(nextContacts_);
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
    const std::size_t first = leaving_.size();
    std::erase_if(contacts_, [&](const Contact& c) {
        if (!Involves(c.key, slot)) return false;
        if (c.entered) leaving_.push_back(c);
        return true;
    });
    NotifyLeaving(first);
}

// A hook may end more contacts, whose exits go after these in the same list: read by index.
void PhysicsModule::NotifyLeaving(std::size_t first) {
    for (std::size_t i = first; i < leaving_.size(); ++i) {
        const Contact c = leaving_[i];
        if (c.a && c.b) Notify(*c.a, *c.b, TriggerKind::Exit);
        if (c.a && c.b) Notify(*c.b, *c.a, TriggerKind::Exit);
    }
    leaving_.resize(first);
}

void PhysicsModule::EndContactsWithoutBody(int bodySlot) {
    auto losesBody = [&](uint32_t id) {
        const int body = colliders_[SlotOf(id)].body;
        return body < 0 || body == bodySlot;
    };
    const std::size_t first = leaving_.size();
    std::erase_if(contacts_, [&](const Contact& c) {
        if (!losesBody(LowOf(c.key)) || !losesBody(HighOf(c.key))) return false;
        if (c.entered) leaving_.push_back(c);
        return true;
    });
    NotifyLeaving(first);
}

}  // namespace platform
