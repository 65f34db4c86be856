#pragma once

#include "platform/core/Core.h"

// A knife that slides into place whenever it is enabled.
class Knife : public platform::Component {
  public:
    void OnEnable() override;
};
