#pragma once

#include "platform/core/Core.h"
#include "platform/tween/SplineFollower.h"
#include "platform/ui/Slider.h"

// The run's progress bar: how much of the way from the run's start to the finish line the
// player has come.
class RunProgress : public platform::Component {
  public:
    platform::Ref<platform::Slider> bar;
    platform::Ref<platform::SplineFollower> track;
    // The distance along the track at which the finish begins.
    float finishAt = 0.0f;

    void LateUpdate() override;
};
