#pragma once

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

class FinishController;

// The player's detector: an enemy it meets slows the game and the track and starts to fight;
// the finish line switches to the finish.
class PlayerDetection : public platform::Component {
  public:
    platform::Ref<FinishController> finish;
    platform::TweenHandle a;
    platform::TweenHandle b;

    // Stops the slow-down of the last enemy noticed where it is.
    void Kill();

    void OnTriggerEnter(platform::Collider& other) override;
};
