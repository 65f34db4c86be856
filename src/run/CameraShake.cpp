/*
 * Runs a timed shake on the CameraNoise of its own object, where shakeIntensity sets the frequency
 * gain, the amplitude gain is 1, and both return to 0 after the wait.
 */
#include "run/CameraShake.h"

void CameraShake::Awake() {
    vcam = GetComponent<platform::Camera>();
    cmFreeCam = GetComponent<platform::CameraNoise>();
}

platform::Sequence CameraShake::_ProcessShake(float shakeIntensity, float shakeTiming) {
    if (!isShake) Noise(1.0f, shakeIntensity);
    isShake = true;
    co_await platform::WaitSeconds(shakeTiming);
    Noise(0.0f, 0.0f);
    isShake = false;
}

void CameraShake::Noise(float amplitudeGain, float frequencyGain) {
    cmFreeCam->amplitudeGain = amplitudeGain;
    cmFreeCam->frequencyGain = frequencyGain;
}
