/*
 * Keeps a canvas element over a world-space target, updating late so that it follows movement made
 * in the same frame's Update.
 */
#include "content/ScreenFollower.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void ScreenFollower::LateUpdate() {
    Camera* camera = Camera::Main();
    Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!camera || !canvas || !target) return;
    const Vector3 screen = camera->WorldToScreenPoint(target->Position() + offset);
    Vector2 at = canvas->ScreenToCanvasPoint({screen.x, screen.y});
    RectTransform* rect = GetComponent<RectTransform>();
    // Half the free space per axis: 1080 wide less 240 gives ±420. An oversized element gets 0 and
    // stays centred.
    const Vector2 room = glm::max((canvas->Size() - rect->Size()) * 0.5f, Vector2(0.0f));
    at = glm::clamp(at, -room, room);
    rect->SetAnchoredPosition(at);
}
