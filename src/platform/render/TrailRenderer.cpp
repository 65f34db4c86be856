/*
 * Records the object's path as timed points, oldest first, which the render module draws as a
 * ribbon. Expired points go before the emitting test, so a trail that stopped emitting still fades
 * away.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderModule.h"

namespace platform {

void TrailRenderer::OnEnable() {
    RenderModule::Get().Register(this);
}

void TrailRenderer::OnDisable() {
    Clear();
    RenderModule::Get().Unregister(this);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::GameClock();
    std::size_t expired = 0;
    while (expired < points_.size() && now - points_[expired].time > static_cast<double>(time))
        ++expired;
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
    if (!emitting) return;
    const Vector3 head = Owner().Position();
    // Measured from the second-last point, because the last one is the moving head; measured from
    // the head, slow motion would never add a point.
    if (points_.size() >= 2 &&
        glm::distance(points_[points_.size() - 2].position, head) < minVertexDistance) {
        // Too close to the previous point: the head just follows the object.
        points_.back() = Point{head, now};
        return;
    }
    points_.push_back(Point{head, now});
}

}  // namespace platform
