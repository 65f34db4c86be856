#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

// Interface pieces of the shell that move by themselves: falling confetti and the scene
// transition.
namespace content {

// Scatters its children over its rectangle and lets them fall and sway while it is active.
class ConfettiRain : public platform::Component {
  public:
    void OnEnable() override;
    void Update() override;

  private:
    float Next();

    uint32_t seed_ = 0x2545f491u;
};

// An animator controller that shrinks a screen-covering circle away as a scene opens, and grows
// it back over the screen when its bool "on" is set.
std::shared_ptr<const platform::AnimatorController> TransitionController();

}  // namespace content
