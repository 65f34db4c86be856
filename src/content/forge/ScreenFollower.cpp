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
    const Vector2 room =
        glm::max((bounds.Max() - bounds.Min() - rect->Size()) * 0.5f, Vector2(0.0f));
    const Vector2 centre = bounds.Center();
    rect->SetAnchoredPosition(glm::clamp(at - centre, -room, room));
}
