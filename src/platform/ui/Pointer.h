#pragma once

#include "platform/core/Math.h"

namespace platform {

// One pointer event as the interface sees it; positions in screen pixels, origin bottom left.
struct PointerEventData {
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 delta{0.0f};  // since the previous event of this press
};

enum class PointerEventType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Implemented by interface components that take pointer events. An event goes to the nearest
// enabled handler of its type on the hit object or above it.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool Handles(PointerEventType type) const = 0;
    // A handler that drags from the press on (a slider) skips the drag threshold.
    virtual bool DragsAtOnce() const { return false; }

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace platform
