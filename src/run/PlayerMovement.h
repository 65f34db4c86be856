#pragma once

#include "platform/core/Core.h"

class SwordParentController;

// Moves the swing's target by the pointer's raw motion in the camera's plane, within the swerve
// ranges, and lets the sword follow it smoothly.
class PlayerMovement : public platform::Component {
  public:
    platform::Ref<SwordParentController> swordParent;
    platform::Ref<platform::SceneObject> sword;
    platform::Ref<platform::SceneObject> swordObject;

  private:
    platform::Vector3 mouseWorldPosition{0.0f};
    platform::Vector3 mouseWorldPosition2{0.0f};
    float angle = 0.0f;

  public:
    platform::Ref<platform::SceneObject> cam;

  private:
    platform::Vector2 input{0.0f};

  public:
    float speedRightLeft = 0.0f;
    float speedRightLeftSword = 0.0f;
    float swerveRange = 0.0f;
    float swerveRangey = 0.0f;

    void Update() override;
    void LateUpdate() override;

  private:
    // A direction with its z dropped, normalised; the zero vector when nothing is left of it.
    static platform::Vector3 Flattened(platform::Vector3 direction);
};
