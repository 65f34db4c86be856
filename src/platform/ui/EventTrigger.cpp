/*
 * Forwards pointer events to the callbacks held in a list of entries. Handles accepts a type only
 * while an entry wants it, and the three event methods share Raise, which invokes the matching
 * entries in list order.
 */
#include "platform/ui/EventTrigger.h"

namespace platform {

Action& EventTrigger::Add(EventTriggerType eventID) {
    return triggers.emplace_back(Entry{eventID, {}}).callback;
}

bool EventTrigger::Handles(PointerEventType type) const {
    EventTriggerType wanted;
    switch (type) {
        case PointerEventType::PointerDown:
            wanted = EventTriggerType::PointerDown;
            break;
        case PointerEventType::PointerUp:
            wanted = EventTriggerType::PointerUp;
            break;
        case PointerEventType::PointerClick:
            wanted = EventTriggerType::PointerClick;
            break;
        default:
            // Drags have no trigger type, so they are refused whatever the entries are.
            return false;
    }
    for (const Entry& entry : triggers) {
        if (entry.eventID == wanted) return true;
    }
    return false;
}

void EventTrigger::OnPointerDown(const PointerEventData&) {
    Raise(EventTriggerType::PointerDown);
}

void EventTrigger::OnPointerUp(const PointerEventData&) {
    Raise(EventTriggerType::PointerUp);
}

void EventTrigger::OnPointerClick(const PointerEventData&) {
    Raise(EventTriggerType::PointerClick);
}

void EventTrigger::Raise(EventTriggerType eventID) {
    // The count is taken first, so entries added by a callback wait for the next event; the live
    // size is tested too in case the list shrinks.
    const std::size_t count = triggers.size();
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID == eventID) triggers[i].callback.Invoke();
    }
}

}  // namespace platform
