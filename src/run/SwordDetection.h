#pragma once

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

class SwordParentController;

// The blade's trigger: a body part it enters while the swing is off-centre takes 100 damage; a
// finish block's side trigger it passes cuts the block.
class SwordDetection : public platform::Component {
  public:
    platform::Ref<SwordParentController> sword;
    float angle = 0.0f;
    platform::Vector3 collisionPoint{0.0f};
    platform::Vector3 collisionNormal{0.0f};
    platform::Ref<platform::SceneObject> swordParent;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
};
