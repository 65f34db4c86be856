#pragma once

#include "platform/core/Core.h"

// The screen-edge flash of a punch: each flash is a temporary effect volume of its own.
class VingetteController : public platform::Component {
  public:
    // A flash that fades out again and removes its volume.
    void VingetteOn();
    // A flash that stays until the scene ends.
    void VingetteFinish();
};
