#pragma once

#include "platform/core/Component.h"

// Starts the social start-up and reports app activations.
class Analytics : public platform::Component {
  public:
    void Awake() override;
    void OnApplicationPause(bool pauseStatus) override;

  private:
    void InitCallback();
};
