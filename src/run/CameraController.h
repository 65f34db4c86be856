#pragma once

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/tween/CameraNoise.h"

// The run camera: bobs while the track moves, lets the sword's trail show during fights, and
// shakes through its noise.
class CameraController : public platform::Component {
  public:
    static inline platform::Ref<CameraController> instance;

    bool isWalk = false;
    float rotation = 0.0f;
    float speed = 0.0f;
    bool rightWalk = false;

  private:
    platform::Ref<platform::Camera> vcam;

  public:
    platform::Ref<platform::CameraNoise> cmFreeCam;

  private:
    bool isShake = false;

  public:
    // Shakes for shakeTiming seconds; a shake started while one runs adds nothing.
    platform::Sequence _ProcessShake(float shakeIntensity, float shakeTiming);
    void Noise(float amplitudeGain, float frequencyGain);

    void Awake() override;
    void Update() override;
};
