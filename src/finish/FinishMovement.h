#pragma once

#include <optional>

#include "platform/core/Core.h"

class InGameUI;

// The finish run: the player moves straight ahead, the drag swerves it left and right within
// swerveRange, and a fast swerve turns it about the vertical axis.
class FinishMovement : public platform::Component {
  public:
    static inline platform::Ref<FinishMovement> instance;

    platform::Ref<platform::SceneObject> player;
    platform::Ref<platform::SceneObject> playerRot;
    float speed = 0.0f;
    float swerveRange = 0.0f;
    float swerveSpeed = 0.0f;
    float rotationSpeed = 0.0f;

  private:
    platform::Ref<InGameUI> inGameUI;

  public:
    float touchPoint = 0.0f;

  private:
    std::optional<float> lastPos;

  public:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void Swerve();
};
