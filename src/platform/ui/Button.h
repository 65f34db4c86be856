#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

// Raises onClick when the pointer is released over the button it was pressed on, while the
// button is usable. An unusable button still takes the pointer, so nothing under it is hit, and
// raises onRefused for such a click instead.
class Button : public Selectable {
  public:
    Action onClick;
    Action onRefused;

    bool Handles(PointerEventType type) const override;
    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace platform
