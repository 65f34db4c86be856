/*
 * Turns pointer events into repeated onClick calls and keeps the button's picture in step with its
 * state. A press starts the Hold sequence and a release stops it; Hold also ends by itself when
 * the mouse button is up or the button has become unusable.
 */
#include "stats/HoldButton.h"

#include "platform/input/Input.h"
#include "platform/ui/EventTrigger.h"

using platform::EventTriggerType;
using platform::Ref;

namespace Wexa::Stats {

void HoldButton::ButtonValues::Down() {
    isPressed = true;
    image->sprite = pressedImage;
}

void HoldButton::ButtonValues::Up() {
    isPressed = false;
    image->sprite = interactable ? normalImage : disabledImage;
}

void HoldButton::ButtonValues::SetInteractable(bool value) {
    image->raycastTarget = value;
    interactable = value;
    // Disabled takes precedence over pressed, so a button switched off in mid-hold looks disabled
    // at once.
    image->sprite = !interactable ? disabledImage : isPressed ? pressedImage : normalImage;
}

void HoldButton::Start() {
    auto* trigger = GetComponent<platform::EventTrigger>();
    const Ref<HoldButton> self(this);
    trigger->Add(EventTriggerType::PointerDown) += [self] {
        if (self) self->OnHoldBegin();
    };
    trigger->Add(EventTriggerType::PointerUp) += [self] {
        if (self) self->OnHoldEnd();
    };
}

void HoldButton::OnHoldBegin() {
    if (!Interactable()) return;
    holdSequence = StartSequence(Hold());
    buttonValues.Down();
}

void HoldButton::OnHoldEnd() {
    // Without any earlier hold there is nothing to stop, and the picture stays as it is.
    if (!holdSequence) return;
    StopSequence(*holdSequence);
    buttonValues.Up();
}

platform::Sequence HoldButton::Hold() {
    onClick.Invoke();
    co_await platform::WaitSeconds(0.25f);
    // Tested before each repeat, because the previous onClick may have made the button unusable.
    while (platform::Input::GetMouseButton(0) && Interactable()) {
        onClick.Invoke();
        co_await platform::WaitSeconds(0.1f);
    }
}

}  // namespace Wexa::Stats
