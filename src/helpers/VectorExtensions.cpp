/*
 * Tests boxes and distances, converts points between viewport, canvas and world, and draws random
 * points. The world and screen conversions go through viewport coordinates: the camera supplies or
 * takes the viewport point, and the canvas size scales it. Nothing is kept between calls.
 */
#include "helpers/VectorExtensions.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Wexa::Helpers {

using platform::Vector3;

bool VectorExtensions::IsInBoundArea(Vector3 localPos, Vector3 halfSize) {
    for (int axis = 0; axis < 3; ++axis) {
        if (localPos[axis] < -halfSize[axis] || localPos[axis] > halfSize[axis]) return false;
    }
    return true;
}

bool VectorExtensions::IsBigger(Vector3 self, Vector3 origin, Vector3 comparedTo) {
    // Squared lengths sort in the same order as lengths, so no square root is needed.
    const Vector3 toSelf = self - origin;
    const Vector3 toCompared = comparedTo - origin;
    return glm::dot(toSelf, toSelf) > glm::dot(toCompared, toCompared);
}

Vector3 VectorExtensions::ViewPortToCanvasPoint(Vector3 viewPoint, const platform::Canvas& canvas) {
    const platform::Vector2 size = canvas.Size();
    // On an 800 × 600 canvas the viewport point (0.75, 0.5) becomes (200, 0).
    return {(2.0f * viewPoint.x - 1.0f) * size.x / 2.0f,
            (2.0f * viewPoint.y - 1.0f) * size.y / 2.0f, 0.0f};
}

Vector3 VectorExtensions::CanvasToViewPort(Vector3 canvasPoint, const platform::Canvas& canvas) {
    const platform::Vector2 size = canvas.Size();
    // Inverse of ViewPortToCanvasPoint: x = 200 on a width of 800 gives (0.5 + 1) / 2 = 0.75. Both
    // canvas dimensions must be non-zero.
    return {(canvasPoint.x / (size.x / 2.0f) + 1.0f) / 2.0f,
            (canvasPoint.y / (size.y / 2.0f) + 1.0f) / 2.0f, 0.0f};
}

Vector3 VectorExtensions::CanvasToWorldPoint(Vector3 canvasPos, float zDepth,
                                             const platform::Canvas& canvas,
                                             const platform::Camera& cam) {
    const platform::Ray ray = cam.ViewportPointToRay(CanvasToViewPort(canvasPos, canvas));
    return ray.GetPoint(std::abs(cam.Owner().Position().z - zDepth));
}

Vector3 VectorExtensions::WorldToCanvasPoint(Vector3 worldPos, const platform::Canvas& canvas,
                                             const platform::Camera* cam) {
    if (!cam) cam = platform::Camera::Main();
    if (!cam) return Vector3(0.0f);
    return ViewPortToCanvasPoint(cam->WorldToViewportPoint(worldPos), canvas);
}

Vector3 VectorExtensions::ScreenToCanvasPoint(Vector3 screenPos, const platform::Canvas& canvas,
                                              const platform::Camera* cam) {
    if (!cam) cam = platform::Camera::Main();
    if (!cam) return Vector3(0.0f);
    return ViewPortToCanvasPoint(cam->ScreenToViewportPoint(screenPos), canvas);
}

Vector3 VectorExtensions::GetRandomBetween(Vector3 v1, Vector3 v2) {
    Vector3 point;
    // The corners need no ordering, as the difference carries the sign: from 5 to 1 a draw of 0.25
    // gives 4.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = v1[axis] + (v2[axis] - v1[axis]) * platform::Random::Value();
    return point;
}

float VectorExtensions::Distance2D(Vector3 v1, Vector3 v2) {
    const float dx = v1.x - v2.x;
    const float dz = v1.z - v2.z;
    // Compare this with squared limits: offsets of 3 and 4 give 25, not 5. Height plays no part.
    return dx * dx + dz * dz;
}

}  // namespace Wexa::Helpers
