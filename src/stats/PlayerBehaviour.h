#pragma once

#include "platform/core/Core.h"
#include "platform/render/Camera.h"

namespace Wexa::Stats {

// The arena's finger: each new press on an enemy deals baseDamage × the attack stat. At start it
// lists the equipped cards of the card collection in the log.
class PlayerBehaviour : public platform::Component {
  public:
    float baseDamage = 5.0f;
    platform::Ref<platform::Camera> cam;

    void Start() override;
    void Update() override;
};

}  // namespace Wexa::Stats
