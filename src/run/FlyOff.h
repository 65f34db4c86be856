#pragma once

#include "platform/core/Core.h"

// A severed piece: when it shows it leaves its figure and flies off with this velocity.
class FlyOff : public platform::Component {
  public:
    platform::Vector3 velocity{0.0f};
    platform::Vector3 spin{0.0f};

    void OnEnable() override;
};
