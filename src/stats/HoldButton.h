#pragma once

#include <optional>

#include "platform/core/Core.h"
#include "platform/ui/Image.h"

namespace Wexa::Stats {

// A buy button that buys once on press and then keeps buying while it is held: at 0.25 s and
// every 0.1 s after, in scaled time, until it is released or turns unusable. Needs an
// EventTrigger on its object.
class HoldButton : public platform::Component {
  public:
    // The button's looks and whether it can be used.
    class ButtonValues {
      public:
        platform::Ref<platform::Image> image;
        platform::SpritePtr normalImage;
        platform::SpritePtr pressedImage;
        platform::SpritePtr disabledImage;
        bool interactable = true;
        bool isPressed = false;  // run time

        void Down();
        void Up();
        void SetInteractable(bool value);
    };

    ButtonValues buttonValues;
    platform::Action onClick;
    // The last hold started; none before the first press.
    std::optional<platform::SequenceHandle> holdSequence;

    bool Interactable() const { return buttonValues.interactable; }
    void SetInteractable(bool value) { buttonValues.SetInteractable(value); }

    void Start() override;

  private:
    void OnHoldBegin();
    void OnHoldEnd();
    platform::Sequence Hold();
};

}  // namespace Wexa::Stats
