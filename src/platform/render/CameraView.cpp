/*
 * Fills the frame's camera position, view and projection from the main camera, or from a fixed
 * view if there is none. The aspect comes from the frame's own size, whose height must not be
 * zero, while the vertical angle comes from the camera.
 */
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"

namespace platform {

void RenderModule::CollectCamera() {
    if (const Camera* camera = Camera::Main()) {
        frame_.cameraPosition = camera->Owner().Position();
        frame_.view = camera->WorldToCameraMatrix();
        const float aspect = static_cast<float>(frame_.width) / static_cast<float>(frame_.height);
        frame_.projection = glm::perspectiveLH_NO(glm::radians(camera->ScreenFieldOfView()), aspect,
                                                  camera->NearClipPlane(), camera->FarClipPlane());
        return;
    }
    // No camera in the scene: a default view from behind and above the origin.
    const float aspect = static_cast<float>(frame_.width) / static_cast<float>(frame_.height);
    // Five up and eight back looks down at the origin by about 32 degrees; the angle and clip
    // planes below equal a new Camera's defaults.
    const Vector3 eye(0.0f, 5.0f, -8.0f);
    frame_.cameraPosition = eye;
    frame_.view = glm::lookAtLH(eye, Vector3(0.0f), Vector3(0, 1, 0));
    frame_.projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
}

}  // namespace platform
