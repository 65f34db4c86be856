/*
 * Keeps the pressed and interactable flags of a control and tints its graphic from them: setters
 * and pointer events change a flag, then call RefreshLook, where the disabled tint wins over the
 * pressed one.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"

namespace platform {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    RefreshLook();
}

void Selectable::Awake() {
    RefreshLook();
}

void Selectable::OnEnable() {
    RefreshLook();
}

void Selectable::OnDisable() {
    // Without this a control disabled in mid-press would come back looking pressed, since OnEnable
    // tints from the flag.
    pressed_ = false;
    if (Graphic* graphic = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>()) {
        graphic->SetTint(colors.normalColor);
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    RefreshLook();
}

void Selectable::RefreshLook() {
    Graphic* graphic = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
    if (!graphic) return;
    if (!interactable_) {
        graphic->SetTint(colors.disabledColor);
    } else {
        graphic->SetTint(pressed_ ? colors.pressedColor : colors.normalColor);
    }
}

}  // namespace platform
