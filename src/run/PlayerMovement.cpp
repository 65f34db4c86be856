/*
 * Turns the pointer's motion while the button is held into an offset of `sword`, then eases
 * `swordObject` toward it in LateUpdate, once the new target is set.
 */
#include "run/PlayerMovement.h"

#include <algorithm>

#include "platform/input/Input.h"

using platform::Input;
using platform::Vector3;

Vector3 PlayerMovement::Flattened(Vector3 direction) {
    direction.z = 0.0f;
    const float length = glm::length(direction);
    return length > 1e-5f ? direction / length : Vector3(0.0f);
}

void PlayerMovement::Update() {
    if (!Input::GetMouseButton(0)) return;
    input = {Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")};
    // Only long motions are shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays as it is.
    if (glm::dot(input, input) > 1.0f) input = glm::normalize(input);
    const Vector3 up = Flattened(cam->Up());
    const Vector3 right = Flattened(cam->Right());
    Vector3 p = sword->LocalPosition() + (up * input.y + right * input.x) * speedRightLeft;
    p.x = std::clamp(p.x, -swerveRange, swerveRange);
    p.y = std::clamp(p.y, -swerveRangey, swerveRangey);
    sword->SetLocalPosition(p);
}

void PlayerMovement::LateUpdate() {
    // The share of the remaining gap closed per frame: 2 gives 0.2, and 10 or more lands on the
    // target at once.
    const float t = std::clamp(speedRightLeftSword / 10.0f, 0.0f, 1.0f);
    const Vector3 from = swordObject->LocalPosition();
    swordObject->SetLocalPosition(from + (sword->LocalPosition() - from) * t);
}
