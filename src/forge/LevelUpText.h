#pragma once

#include "platform/core/Core.h"

// Pops the level-up text in from nothing each time it is shown.
class LevelUpText : public platform::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};
