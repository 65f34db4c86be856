#pragma once

#include <deque>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Pointer.h"

namespace platform {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick };

// Calls the entries' callbacks for its pointer events; it takes only the event types it has
// entries for, so a drag over it still reaches a scroll view above.
class EventTrigger : public Component, public PointerHandler {
  public:
    struct Entry {
        EventTriggerType eventID;
        Action callback;
    };
    std::deque<Entry> triggers;  // entries stay put as more are added

    // A new entry of that type; subscribe to the returned callback.
    Action& Add(EventTriggerType eventID);

    bool Handles(PointerEventType type) const override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

  private:
    void Raise(EventTriggerType eventID);
};

}  // namespace platform
