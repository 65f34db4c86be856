/*
 * Puts the hand on the interface plane under the pointer each frame, passes the button state to
 * the animator and, with sway on, tilts the hand by the pointer's movement. Start stores the rest
 * rotation that the sway builds on.
 */
#include "forge/HandController.h"

#include <algorithm>

#include "platform/input/Input.h"

using platform::Input;
using platform::Quaternion;
using platform::Vector3;

namespace {

// The interface lies in the plane z = 0; a perspective camera converts at its distance to it.
float DepthOfInterfacePlane(const platform::Camera& camera) {
    const platform::SceneObject& eye = camera.Owner();
    // Solves eye.z + depth * forward.z = 0: from z = -10 looking along +z the depth is 10. A view
    // parallel to the plane never meets it and gets 0 instead of a division by zero.
    const float along = eye.Forward().z;
    return along != 0.0f ? -eye.Position().z / along : 0.0f;
}

Quaternion Nlerp(const Quaternion& from, Quaternion to, float t) {
    // q and -q are the same rotation, so the flip makes the blend take the shorter way.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

void HandController::Start() {
    if (_hideMouse) Input::SetCursorVisible(false);
    origin_rotation = Owner().LocalRotation();
}

void HandController::OnDestroy() {
    if (_hideMouse) Input::SetCursorVisible(true);
}

void HandController::Update() {
    const platform::Vector2 pointer = Input::MousePosition();
    const Vector3 world =
        UICamera->ScreenToWorldPoint(Vector3(pointer, DepthOfInterfacePlane(*UICamera)));
    Owner().SetPosition(Vector3(world.x, world.y, 0.0f));

    if (Input::GetMouseButtonDown(0)) {
        _isHolding = true;
    } else if (Input::GetMouseButtonUp(0) && _isHolding) {
        _isHolding = false;
    }
    _animator->SetBool("isHolding", _isHolding);

    if (!_swayActive) return;
    const float mx = Input::GetAxis("Mouse X");
    const float my = Input::GetAxis("Mouse Y");
    const Quaternion qx = glm::angleAxis(glm::radians(-intensity * mx), Vector3(0.0f, 1.0f, 0.0f));
    const Quaternion qy = glm::angleAxis(glm::radians(intensity * my), Vector3(1.0f, 0.0f, 0.0f));
    const Quaternion p = origin_rotation * qx * qy;
    // Only the z part survives: the hand tilts in the screen plane alone.
    const Quaternion target(1.0f, 0.0f, 0.0f, p.z);
    // The clamp keeps a long frame from overshooting: at smooth = 8, 0.125 s or more lands on the
    // target.
    const float t = std::clamp(platform::Time::DeltaTime() * smooth, 0.0f, 1.0f);
    Owner().SetLocalRotation(Nlerp(Owner().LocalRotation(), target, t));
}
