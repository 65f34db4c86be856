#pragma once

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

// The sword's hilt: the first obstacle it strikes drops the sword and completes the level.
class SwordHandDetection : public platform::Component {
  public:
    void OnTriggerEnter(platform::Collider& other) override;

  private:
    int count = 0;
};
