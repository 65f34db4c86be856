#pragma once

#include <optional>
#include <vector>

#include "platform/core/Core.h"

class InGameUI;

// Moves the player toward a target set by the drag's offset from its press point, like a
// joystick, within the swerve ranges.
class MovementHandler : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> player;
    float swerveRange = 0.0f;
    float swerveRangey = 0.0f;
    float swerveSpeed = 0.0f;
    float rotationSpeed = 0.0f;

  private:
    platform::Ref<InGameUI> inGameUI;

  public:
    platform::Ref<platform::SceneObject> cube;
    platform::Ref<platform::SceneObject> sword1;
    std::vector<platform::Vector3> listABC;

  private:
    bool abcd = false;
    std::optional<float> lastPosx;
    std::optional<float> lastPosy;
    float a = 0.0f;
    platform::Vector3 targetPos{0.0f};
    platform::Vector3 targetPos1{0.0f};

  public:
    platform::Vector2 direction{0.0f};

  private:
    float delayValue = 0.0f;

  public:
    void Start() override;
    void Update() override;
};
