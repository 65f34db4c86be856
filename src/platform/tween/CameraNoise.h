#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// One band of noise: how far it moves (units) and turns (degrees) per axis, and how fast.
struct NoiseChannel {
    Vector3 positionAmplitude{0.0f};
    Vector3 rotationAmplitude{0.0f};
    float frequency = 1.0f;
};

// Multi-channel Perlin noise on a camera object's local position and rotation, scaled by the
// two gains. It offsets a rest pose (whatever the object was last set to by others), so gains of
// 0 leave the object exactly at rest and it never drifts.
class CameraNoise : public Component {
  public:
    float amplitudeGain = 0.0f;
    float frequencyGain = 0.0f;
    std::vector<NoiseChannel> channels{
        {.positionAmplitude = {0.05f, 0.05f, 0.0f},
         .rotationAmplitude = {1.0f, 1.0f, 0.5f},
         .frequency = 1.0f},
        {.positionAmplitude = {0.02f, 0.02f, 0.0f},
         .rotationAmplitude = {0.4f, 0.4f, 0.2f},
         .frequency = 3.1f},
    };

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void CaptureRest();

    Vector3 restPosition_{0.0f};
    Quaternion restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 appliedPosition_{0.0f};
    Quaternion appliedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    double noiseTime_ = 0.0;
};

}  // namespace platform
