#pragma once

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace Wexa::Stats {

// The arena's finger: each new press on an enemy deals baseDamage × the attack stat, plus the
// Damage of every equipped card. At start it lists the equipped cards of the card collection in
// the log and shows the damage of a tap.
class PlayerBehaviour : public platform::Component {
  public:
    float baseDamage = 5.0f;
    platform::Ref<platform::Camera> cam;
    // "Tap damage 7.5"; optional.
    platform::Ref<platform::Text> tapDamageText;

    float TapDamage() const;

    void Start() override;
    void Update() override;
};

}  // namespace Wexa::Stats
