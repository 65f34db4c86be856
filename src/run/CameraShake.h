#pragma once

#include "platform/core/Core.h"
#include "platform/tween/CameraNoise.h"

// Stand-in until the run lands: the finish camera's shake through the noise on its object.
class CameraShake : public platform::Component {
  private:
    platform::Ref<platform::CameraNoise> cmFreeCam;
    bool isShake = false;

  public:
    platform::Sequence _ProcessShake(float shakeIntensity, float shakeTiming);

    void Start() override { cmFreeCam = GetComponent<platform::CameraNoise>(); }
};
