#include "run/CameraShake.h"

platform::Sequence CameraShake::_ProcessShake(float shakeIntensity, float shakeTiming) {
    if (!isShake) {
        cmFreeCam->amplitudeGain = 1.0f;
        cmFreeCam->frequencyGain = shakeIntensity;
    }
    isShake = true;
    co_await platform::WaitSeconds(shakeTiming);
    cmFreeCam->amplitudeGain = 0.0f;
    cmFreeCam->frequencyGain = 0.0f;
    isShake = false;
}
