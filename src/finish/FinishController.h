#pragma once

#include "platform/core/Core.h"
#include "platform/tween/SplineFollower.h"

class FinishMovement;
class PlayerMovement;
class SwordController;
class SwordParentController;

// The switch from the run to the finish: the track and the run's swing and movement stop, the
// sword doubles and points ahead, the finish camera takes over and the finish movement starts.
// It also keeps the finish camera trailing the player and spins the decorative finish sword.
class FinishController : public platform::Component {
  public:
    platform::Ref<platform::SplineFollower> splineObject;
    platform::Ref<SwordParentController> swordParent;
    platform::Ref<PlayerMovement> playerMovement;
    platform::Ref<SwordController> swordController;
    platform::Ref<platform::SceneObject> swordsParentObject;
    platform::Ref<FinishMovement> finishMovementPlayer;
    platform::Ref<platform::SceneObject> FinishCam;
    float distanceCam = 0.0f;
    float speedCam = 0.0f;
    platform::Ref<platform::SceneObject> finishSword;

    void ChangeFinish();

    void Start() override;
    void Update() override;
};
