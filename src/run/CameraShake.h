/*
 * Declares a component whose shake is a sequence that the caller has to start.
 */
#pragma once

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/tween/CameraNoise.h"

// The finish camera's shake: the run camera's, without the bob.
class CameraShake : public platform::Component {
  private:
    platform::Ref<platform::Camera> vcam;

  public:
    platform::Ref<platform::CameraNoise> cmFreeCam;

  private:
    // Set while a shake waits, so a call made meanwhile does not begin with gains of its own.
    bool isShake = false;

  public:
    platform::Sequence _ProcessShake(float shakeIntensity, float shakeTiming);
    void Noise(float amplitudeGain, float frequencyGain);

    void Awake() override;
};
