#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"

// Turns the player's drag into the run sword's attitude: the marker `cube` sets pitch and roll,
// the direction of a fast pointer motion the blade's yaw; a hit that leaves a body part alive
// makes the blade stick for a moment.
class SwordParentController : public platform::Component {
  public:
    static inline platform::Ref<SwordParentController> instance;

    platform::Ref<platform::SceneObject> sword;
    platform::Ref<platform::SceneObject> swordReal;

  private:
    platform::Vector3 mouseWorldPosition{0.0f};
    platform::Vector3 mouseWorldPosition2{0.0f};
    platform::Vector3 mouseWorldPosition1{0.0f};
    float angle = 0.0f;
    bool a = false;

  public:
    float abcdf = 0.0f;
    float AngleReal = 0.0f;
    float valueAnim = 0.0f;
    float valueAnimZ = 0.0f;
    platform::Ref<platform::Animator> swordAnim;
    platform::Ref<platform::SceneObject> orb;
    float radius = 0.0f;

  private:
    platform::Ref<platform::SceneObject> pivot;

  public:
    platform::Ref<platform::SceneObject> cube;
    float rotationZ = 0.0f;
    float rotationZTarget = 0.0f;
    float rotationX = 0.0f;
    float rotationXTarget = 0.0f;
    bool isCut = false;
    float speed = 20.0f;
    float speedY = 20.0f;
    float targetZ = 0.0f;

    void Cutting(bool isNegative);
    platform::Sequence SetCutting(bool isNegative);

    // current moved toward target by at most step.
    static float MoveTowards(float current, float target, float step);

    void Start() override;
    void Update() override;

  private:
    // A finger already down when the scene starts counts as pressed where it is.
    bool pressSeen = false;

    static platform::Vector3 DragWorldPoint();
};
