#pragma once

#include "platform/core/Math.h"

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

namespace Wexa::Helpers {

// Vector copies with one component replaced, box and distance tests, canvas conversions, random
// points. Canvas points are canvas units from the canvas centre; viewport points run from (0, 0)
// at the bottom left to (1, 1) at the top right.
class VectorExtensions {
  public:
    VectorExtensions() = delete;

    static platform::Vector3 SetX(platform::Vector3 v, float x) { return {x, v.y, v.z}; }
    static platform::Vector3 SetY(platform::Vector3 v, float y) { return {v.x, y, v.z}; }
    static platform::Vector3 SetZ(platform::Vector3 v, float z) { return {v.x, v.y, z}; }
    static platform::Vector2 SetX(platform::Vector2 v, float x) { return {x, v.y}; }
    static platform::Vector2 SetY(platform::Vector2 v, float y) { return {v.x, y}; }

    // (vector.x, 0, vector.y)
    static platform::Vector3 Vector3XZ(platform::Vector2 vector) {
        return {vector.x, 0.0f, vector.y};
    }

    // Inside the box of half extents halfSize around the origin, faces included.
    static bool IsInBoundArea(platform::Vector3 localPos, platform::Vector3 halfSize);
    // Whether self lies strictly farther from origin than comparedTo.
    static bool IsBigger(platform::Vector3 self, platform::Vector3 origin,
                         platform::Vector3 comparedTo);

    // W and H are the size of the canvas's own rectangle; the input z is ignored.
    static platform::Vector3 ViewPortToCanvasPoint(platform::Vector3 viewPoint,
                                                   const platform::Canvas& canvas);
    static platform::Vector3 CanvasToViewPort(platform::Vector3 canvasPoint,
                                              const platform::Canvas& canvas);
    // The point on the camera's ray through the canvas point, at the distance
    // |camera z − zDepth| from the ray's origin.
    static platform::Vector3 CanvasToWorldPoint(platform::Vector3 canvasPos, float zDepth,
                                                const platform::Canvas& canvas,
                                                const platform::Camera& cam);
    // With no camera given, the main camera; with none at all, the canvas centre.
    static platform::Vector3 WorldToCanvasPoint(platform::Vector3 worldPos,
                                                const platform::Canvas& canvas,
                                                const platform::Camera* cam = nullptr);
    // From pixels; the camera as for WorldToCanvasPoint.
    static platform::Vector3 ScreenToCanvasPoint(platform::Vector3 screenPos,
                                                 const platform::Canvas& canvas,
                                                 const platform::Camera* cam = nullptr);

    // A point in the box spanned by v1 and v2: one uniform draw each for x, y and z, in order.
    static platform::Vector3 GetRandomBetween(platform::Vector3 v1, platform::Vector3 v2);

    // (p1.x − p2.x, p1.z − p2.z)
    static platform::Vector2 Difference2D(platform::Vector3 p1, platform::Vector3 p2) {
        return {p1.x - p2.x, p1.z - p2.z};
    }
    // The squared distance in the x–z plane (no square root is taken).
    static float Distance2D(platform::Vector3 v1, platform::Vector3 v2);
};

}  // namespace Wexa::Helpers
