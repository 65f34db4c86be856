#pragma once

#include "platform/core/Core.h"

// The badge of a fast game: shows its first child only while the game runs faster than real time.
class SpeedBadge : public platform::Component {
  public:
    void Update() override;
};
