#pragma once

#include "platform/core/Component.h"

namespace platform {

// A camera place in the scene: when it is enabled the main camera goes under its object and
// eases into the object's pose over blendTime seconds, so the view changes in one move.
class CameraMount final : public Component {
  public:
    float blendTime = 0.4f;

    void OnEnable() override;
};

}  // namespace platform
