#pragma once

#include "platform/core/Component.h"

// Defined in its own file so that no loop of the benchmark can inline its update.
class Trivial : public platform::Component {
  public:
    int ticks = 0;
    void Update() override;
};
