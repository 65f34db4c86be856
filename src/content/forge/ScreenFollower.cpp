/*
 * Each late update projects the target's offset position through the main camera, converts that
 * screen point into the parent's local space and places this element's pivot there, clamped to the
 * parent's rectangle.
 */
#include "content/forge/ScreenFollower.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void ScreenFollower::LateUpdate() {
    Camera* camera = Camera::Main();
    RectTransform* area = Owner().Parent() ? RectTransform::Of(*Owner().Parent()) : nullptr;
    if (!camera || !area || !target) return;
    const Vector3 screen = camera->WorldToScreenPoint(target->Position() + offset);
    const Vector2 at = area->ScreenToLocalPoint({screen.x, screen.y});
    RectTransform* rect = GetComponent<RectTransform>();
    const Rect bounds = area->GetRect();
    // Where the pivot may lie with the whole element inside the area.
    const Vector2 low = bounds.Min() + rect->Size() * rect->Pivot();
    // For an element larger than its area the upper limit would fall below the lower one; raising
    // it to low keeps the clamp's range valid.
    const Vector2 high = glm::max(bounds.Max() - rect->Size() * (1.0f - rect->Pivot()), low);
    rect->SetAnchoredPosition(glm::clamp(at, low, high) - bounds.Center());
}
