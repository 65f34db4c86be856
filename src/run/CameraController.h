#pragma once

#include "platform/core/Core.h"

// Stand-in until the run lands: the run camera's walk flag.
class CameraController : public platform::Component {
  public:
    static inline platform::Ref<CameraController> instance;

    bool isWalk = false;

    void Awake() override { instance = this; }
};
