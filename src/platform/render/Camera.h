#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Ray.h"

namespace platform {

// A perspective view from its object (looking along the object's forward axis, up its up axis)
// onto the whole screen. It converts between world points, viewport points ((0, 0) bottom left
// to (1, 1) top right) and screen pixels (origin bottom left, y up); the z of a viewport or screen
// point is the depth in world units in front of the camera. The renderer reads its field of
// view, clip planes, transform and matrices.
class Camera final : public Component {
  public:
    // The enabled camera on an object tagged "MainCamera" (the first enabled one); none if none.
    static Camera* Main();

    // Vertical, in degrees, as authored for the fit aspect.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // The screen shape (width over height) the field of view is authored for. A narrower screen
    // keeps the view as wide as it is at that shape, so its vertical angle grows; a wider one
    // keeps the vertical angle. 0 keeps the vertical angle on every screen.
    float FitAspect() const { return fitAspect_; }
    void SetFitAspect(float aspect) { fitAspect_ = aspect; }
    // The vertical angle this screen shows, in degrees: what projections and rays use.
    float ScreenFieldOfView() const;
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    // The screen's width over its height.
    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Matrix4 ProjectionMatrix() const;
    // World to camera space (the view matrix).
    Matrix4 WorldToCameraMatrix() const;

    // The ray from the near plane through a pixel (z ignored).
    Ray ScreenPointToRay(const Vector3& pixel) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& pixel) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // z < 0 for a point behind the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& pixel) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    float fieldOfView_ = 60.0f;
    float fitAspect_ = 0.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
};

}  // namespace platform
