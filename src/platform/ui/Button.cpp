/*
 * Takes press, release and click but leaves drags to other handlers; a click while neither
 * interactable nor active and enabled raises nothing.
 */
#include "platform/ui/Button.h"

namespace platform {

bool Button::Handles(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp ||
           type == PointerEventType::PointerClick;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        onClick.Invoke();
    } else if (IsActiveAndEnabled()) {
        onRefused.Invoke();
    }
}

}  // namespace platform
