#pragma once

#include "platform/core/Core.h"

class FinishMovement;

// The banner over the finish line lifts away once the finish run begins, so it never hangs
// across the view of the blocks.
class FinishBanner : public platform::Component {
  public:
    platform::Ref<FinishMovement> finishMovement;
    // How far it rises, and in how many seconds, before it is put away.
    float rise = 8.0f;
    float seconds = 0.8f;

    void Update() override;

  private:
    bool letGo = false;
    platform::Sequence LiftAway();
};
