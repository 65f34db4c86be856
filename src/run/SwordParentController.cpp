/*
 * Turns pointer drags and the position of `cube` into rotations: `sword` gets the pitch and roll,
 * `swordReal` the yaw and a short tilt. Each Update measures the drag, derives the wanted angles
 * and steps the shown ones toward them. SetCutting holds those steps back through isCut while the
 * tilt still moves. Start copies swordObject from SwordController, so that class must have chosen
 * its sword before.
 */
#include "run/SwordParentController.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "run/SwordController.h"

using platform::Input;
using platform::Vector3;

float SwordParentController::MoveTowards(float current, float target, float step) {
    // Landing on the target within one step prevents overshoot: from 0 to 50 by 20 gives 20, 40,
    // 50.
    if (std::fabs(target - current) <= step) return target;
    return target > current ? current + step : current - step;
}

Vector3 SwordParentController::DragWorldPoint() {
    const platform::Vector2 pointer = Input::MousePosition();
    return platform::Camera::Main()->ScreenToWorldPoint({pointer.x, pointer.y, 10.0f});
}

void SwordParentController::Start() {
    instance = this;
    pivot = orb;
    Owner().SetParent(pivot.Get(), true);
    Owner().SetPosition(Owner().Position() + Vector3(0.0f, 1.0f, 0.0f) * radius);
    swordReal = SwordController::instance->swordObject;
}

void SwordParentController::Update() {
    const bool held = Input::GetMouseButton(0);
    // A new press restarts the measurement here, so the jump from where the last drag ended
    // doesn't count as motion.
    if (Input::GetMouseButtonDown(0) || (held && !pressSeen)) {
        mouseWorldPosition = DragWorldPoint();
        pressSeen = true;
    }
    if (held) {
        const Vector3 p = DragWorldPoint();
        mouseWorldPosition1 = p;
        const Vector3 d = mouseWorldPosition - p;
        // The difference is previous minus current point, so a motion straight up gives -90
        // degrees.
        angle = std::atan2(d.y, d.x) * 57.29578f;
        const float squared = glm::dot(d, d);
        // Only a motion of more than 0.4 units within a frame sets a new yaw; after slower ones
        // abcdf keeps the last fast direction.
        a = squared >= 1e-10f && std::sqrt(squared) > 0.4f;
        AngleReal = angle >= 0.0f ? 360.0f - angle : -angle;
        mouseWorldPosition = mouseWorldPosition1;
    }

    const float x = cube->LocalPosition().x;
    rotationZ = -60.0f * x - x;
    if (!isCut) rotationZTarget = MoveTowards(rotationZTarget, rotationZ, speed);
    const float y = cube->LocalPosition().y;
    // The marker at height 0 gives 90 degrees, at 0.5 it gives 45 and at 1 it gives 0.
    rotationX = 90.0f - 90.0f * y;
    if (!isCut) rotationXTarget = MoveTowards(rotationXTarget, rotationX, speed);
    if (a) abcdf = angle;
    if (!isCut) valueAnim = MoveTowards(valueAnim, abcdf, speedY);
    valueAnimZ = MoveTowards(valueAnimZ, targetZ, 5.0f);
    swordReal->SetLocalEulerAngles({0.0f, valueAnim, valueAnimZ});
    // The quaternion's y read as degrees keeps the sword's yaw within ±1°.
    sword->SetLocalEulerAngles({rotationXTarget, sword->LocalRotation().y, rotationZTarget});
}

void SwordParentController::Cutting(bool isNegative) {
    StartSequence(SetCutting(isNegative));
}

platform::Sequence SwordParentController::SetCutting(bool) {
    isCut = true;
    // Once isCut clears, the yaw resumes at 5 degrees per frame and the tween brings it back to 20
    // over a second, so the blade doesn't snap round.
    speedY = 5.0f;
    targetZ = 15.0f;
    co_await platform::WaitSeconds(0.25f);
    platform::Tween::To(
        this, [this] { return speedY; }, [this](float v) { speedY = v; }, 20.0f, 1.0f);
    targetZ = 0.0f;
    isCut = false;
}
