#pragma once

#include <iterator>

#include "platform/core/Math.h"

namespace platform {

// An axis-aligned rectangle: position of its lower left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Size() const { return {width, height}; }
    // Edges included.
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    static Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    // The smallest rectangle holding every point of the range.
    template <class Points>
    static Rect Bounds(const Points& points) {
        Vector2 min = *std::begin(points);
        Vector2 max = min;
        for (const Vector2& p : points) {
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
        return MinMax(min, max);
    }
};

}  // namespace platform
