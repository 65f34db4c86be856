#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

namespace platform {

// The state looks of a control, multiplied into its target graphic's colour.
struct ColorBlock {
    Color normalColor{1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// A control the player can use: usable or not, pressed or not, with a tint per state.
class Selectable : public Component, public PointerHandler {
  public:
    // The graphic that shows the state; the graphic on the same object when left empty.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Usable now: interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable_ && IsActiveAndEnabled(); }
    bool IsPressed() const { return pressed_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

  protected:
    void RefreshLook();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace platform
