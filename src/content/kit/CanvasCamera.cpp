#include "content/kit/CanvasCamera.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace content {

void CanvasCamera::Fit() {
    platform::Camera* camera = GetComponent<platform::Camera>();
    const float width = static_cast<float>(platform::Screen::Width());
    const float height = static_cast<float>(platform::Screen::Height());
    // The interface lies at z = 0 in screen pixels; the view covers exactly that rectangle.
    const float distance = height * 0.5f / std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
    camera->SetFarClipPlane(distance * 2.0f);
    Owner().SetPosition({width * 0.5f, height * 0.5f, -distance});
    Owner().SetRotation(platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace content
