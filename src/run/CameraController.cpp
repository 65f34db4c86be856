/*
 * Swings the camera's pitch while isWalk is set, switches the sword trail by the same flag, and
 * plays timed shakes through CameraNoise. Awake publishes the instance through which other scripts
 * set isWalk and start shakes. Update goes through SwordController::instance, which must be set
 * before the first frame.
 */
#include "run/CameraController.h"

#include "platform/input/Input.h"
#include "run/SwordController.h"

void CameraController::Awake() {
    instance = this;
    vcam = GetComponent<platform::Camera>();
    cmFreeCam = GetComponent<platform::CameraNoise>();
}

void CameraController::Update() {
    if (isWalk) {
        SwordController::instance->swordObjectTrail->emitting = false;
        // The direction flips at the bounds, so rotation swings between about -1 and 1 and the
        // pitch between about 15 and 17 degrees.
        if (rotation >= 1.0f) {
            rightWalk = false;
        } else if (rotation <= -1.0f) {
            rightWalk = true;
        }
        const float step = platform::Time::DeltaTime() * speed;
        rotation += rightWalk ? step : -step;
        Owner().SetLocalEulerAngles({rotation + 16.0f, 0.0f, 0.0f});
    } else {
        SwordController::instance->swordObjectTrail->emitting = true;
    }
    if (platform::Input::GetKeyDown(platform::KeyCode::Alpha6))
        StartSequence(_ProcessShake(0.1f, 0.15f));
}

platform::Sequence CameraController::_ProcessShake(float shakeIntensity, float shakeTiming) {
    if (!isShake) Noise(1.0f, shakeIntensity);
    isShake = true;
    co_await platform::WaitSeconds(shakeTiming);
    Noise(0.0f, 0.0f);
    isShake = false;
}

void CameraController::Noise(float amplitudeGain, float frequencyGain) {
    cmFreeCam->amplitudeGain = amplitudeGain;
    cmFreeCam->frequencyGain = frequencyGain;
}
