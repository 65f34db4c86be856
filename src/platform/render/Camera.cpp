/*
 * Converts points between world, viewport and screen space and builds the view and projection
 * matrices, all from the owner's position and rotation and the current screen size. Screen
 * conversions go through viewport space, and both directions use the same ScreenFieldOfView and
 * Aspect, so they undo each other. Enabling and disabling adds the camera to the render module and
 * removes it.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/RenderModule.h"

namespace platform {

namespace {

// A point exactly in the camera's plane has no projection; it is taken as just behind it.
constexpr float kMinDepth = 1e-6f;

}  // namespace

Camera* Camera::Main() {
    return RenderModule::Get().MainCamera();
}

// A screen is at least one pixel each way, so that conversions stay finite.
int Camera::PixelWidth() const {
    return std::max(1, Screen::Width());
}

int Camera::PixelHeight() const {
    return std::max(1, Screen::Height());
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

float Camera::ScreenFieldOfView() const {
    const float aspect = Aspect();
    if (fitAspect_ <= 0.0f || aspect >= fitAspect_) return fieldOfView_;
    // The half-width of the view is tan(half angle) × aspect; keeping it at its fitAspect_ value
    // gives the new tangent. With 60 degrees, fitAspect_ 1 and a screen of aspect 0.5, the tangent
    // goes from 0.577 to 1.155 and the angle to about 98 degrees.
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f) * fitAspect_ / aspect;
    return glm::degrees(2.0f * std::atan(tanHalf));
}

Matrix4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(ScreenFieldOfView()), Aspect(), nearClipPlane_,
                                 farClipPlane_);
}

Matrix4 Camera::WorldToCameraMatrix() const {
    const SceneObject& object = Owner();
    // The object's scale is left out, so a scaled object does not distort the view.
    const Matrix4 cameraToWorld =
        glm::translate(Matrix4(1.0f), object.Position()) * glm::mat4_cast(object.Rotation());
    return glm::inverse(cameraToWorld);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float tanHalf = std::tan(glm::radians(ScreenFieldOfView()) * 0.5f);
    const float depth = viewport.z;
    // Viewport 0..1 becomes -1..1, then grows with depth: (0.5, 0.5, 10) lands 10 units straight
    // ahead, whatever the angle.
    const Vector3 local((viewport.x * 2.0f - 1.0f) * tanHalf * Aspect() * depth,
                        (viewport.y * 2.0f - 1.0f) * tanHalf * depth, depth);
    return Owner().Position() + Owner().Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = glm::inverse(Owner().Rotation()) * (world - Owner().Position());
    const float tanHalf = std::tan(glm::radians(ScreenFieldOfView()) * 0.5f);
    // Only the divisor is adjusted; the returned z stays the true depth. Behind the camera the
    // divisor is negative, so x and y come out mirrored and callers must check z first.
    const float depth = std::abs(local.z) < kMinDepth ? -kMinDepth : local.z;
    return {(local.x / (depth * tanHalf * Aspect()) + 1.0f) * 0.5f,
            (local.y / (depth * tanHalf) + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& pixel) const {
    return {pixel.x / static_cast<float>(PixelWidth()), pixel.y / static_cast<float>(PixelHeight()),
            pixel.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()),
            viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& pixel) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(pixel));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNearPlane =
        ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane_));
    // The direction is the offset from the eye to the near-plane point, so the near distance must
    // not be zero: Ray could not normalise a zero vector. Hit distances count from the near plane,
    // not from the eye.
    return Ray(onNearPlane, onNearPlane - Owner().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& pixel) const {
    return ViewportPointToRay(ScreenToViewportPoint(pixel));
}

void Camera::OnEnable() {
    RenderModule::Get().AddCamera(*this);
}

void Camera::OnDisable() {
    RenderModule::Get().RemoveCamera(*this);
}

}  // namespace platform
