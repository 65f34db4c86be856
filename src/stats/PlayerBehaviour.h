#pragma once

#include "platform/core/Core.h"
#include "platform/render/Camera.h"

namespace Wexa::Stats {

// The arena's finger: each new press on an enemy deals baseDamage × the attack stat.
class PlayerBehaviour : public platform::Component {
  public:
    float baseDamage = 5.0f;
    platform::Ref<platform::Camera> cam;

    void Update() override;
};

}  // namespace Wexa::Stats
