#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// A ribbon behind a moving object: while emitting, the object's path of the last `time`
// seconds (scaled) is kept and drawn, wide and opaque at the head, thin and clear at the tail.
class TrailRenderer : public Component {
  public:
    struct Point {
        Vector3 position;
        double time = 0.0;  // game clock when recorded
    };

    bool emitting = true;
    float time = 0.25f;
    float startWidth = 0.25f;
    float endWidth = 0.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 0.8f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.05f;

    // Forgets the path.
    void Clear() { points_.clear(); }
    // Oldest first.
    const std::vector<Point>& Points() const { return points_; }

    TrailRenderer() { points_.reserve(kPreparedPoints); }

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    template <class>
    friend class DrawList;
    int drawSlot_ = -1;  // its place in the render module's list while it is drawn

    // The blade's trail in a run keeps up to 32.
    static constexpr std::size_t kPreparedPoints = 64;
    // A vector, not a deque: a steady trail keeps its capacity and allocates nothing.
    std::vector<Point> points_;
};

}  // namespace platform
