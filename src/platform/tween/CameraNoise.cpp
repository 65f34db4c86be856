/*
 * Adds layered Perlin noise to a scene object's local position and rotation on top of whatever
 * pose other code gives it. Awake records a rest pose. LateUpdate compares the object's pose with
 * the one it last wrote, takes a difference as a new rest pose, then writes rest plus noise.
 * OnDisable takes the noise off again.
 */
#include "platform/tween/CameraNoise.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Perlin.h"

namespace platform {

namespace {

// Each channel and axis reads its own stretch of noise.
Vector3 Sample(float time, int seed) {
    return {Perlin(time, seed), Perlin(time, seed + 1), Perlin(time, seed + 2)};
}

}  // namespace

void CameraNoise::Awake() {
    CaptureRest();
}

void CameraNoise::LateUpdate() {
    SceneObject& object = Owner();
    // Whoever moved the camera since the last frame set a new rest pose.
    if (object.LocalPosition() != appliedPosition_) restPosition_ = object.LocalPosition();
    if (object.LocalRotation() != appliedRotation_) restRotation_ = object.LocalRotation();

    // Accumulated in double so that small steps still count after a long run. Changing
    // frequencyGain alters the speed without a jump in the noise.
    noiseTime_ += static_cast<double>(Time::DeltaTime()) * frequencyGain;
    Vector3 position(0.0f);
    Vector3 angles(0.0f);
    if (amplitudeGain != 0.0f) {
        int seed = 11;
        for (const NoiseChannel& channel : channels) {
            const auto time = static_cast<float>(noiseTime_ * channel.frequency);
            position += channel.positionAmplitude * Sample(time, seed);
            // Perlin is 0 at whole times, so the half step keeps movement and turning from
            // vanishing together. The first channel uses seeds 11 to 13 for position and 14 to 16
            // for rotation; the next starts at 18.
            angles += channel.rotationAmplitude * Sample(time + 0.5f, seed + 3);
            seed += 7;
        }
        position *= amplitudeGain;
        angles *= amplitudeGain;
    }
    // At rest and not displaced: leave the pose untouched, to the bit.
    if (position == Vector3(0.0f) && angles == Vector3(0.0f) &&
        object.LocalPosition() == restPosition_ && object.LocalRotation() == restRotation_) {
        return;
    }
    object.SetLocalPosition(restPosition_ + position);
    object.SetLocalRotation(angles == Vector3(0.0f) ? restRotation_
                                                    : restRotation_ * EulerToQuaternion(angles));
    // Read back after writing, so next frame's exact comparison is against what the object itself
    // reports.
    appliedPosition_ = object.LocalPosition();
    appliedRotation_ = object.LocalRotation();
}

void CameraNoise::OnDisable() {
    SceneObject& object = Owner();
    // A pose set by someone else since the last LateUpdate is kept.
    if (object.LocalPosition() == appliedPosition_) object.SetLocalPosition(restPosition_);
    if (object.LocalRotation() == appliedRotation_) object.SetLocalRotation(restRotation_);
    CaptureRest();
}

void CameraNoise::CaptureRest() {
    restPosition_ = Owner().LocalPosition();
    restRotation_ = Owner().LocalRotation();
    appliedPosition_ = restPosition_;
    appliedRotation_ = restRotation_;
}

}  // namespace platform
