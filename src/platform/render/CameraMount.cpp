/*
 * Moves the main camera's object under this one and tweens its local position and rotation to
 * zero, the mount's own pose. It does nothing without a main camera or when the camera is already
 * a direct child.
 */
#include "platform/render/CameraMount.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace platform {

void CameraMount::OnEnable() {
    Camera* camera = Camera::Main();
    if (!camera || camera->Owner().Parent() == &Owner()) return;
    SceneObject* view = &camera->Owner();
    view->SetParent(&Owner(), true);
    Tween::LocalMove(view, Vector3(0.0f), blendTime);
    Tween::LocalRotate(view, Vector3(0.0f), blendTime);
}

}  // namespace platform
