/*
 * Switches the badge only when its state differs; a time scale of exactly 1 hides it.
 */
#include "shell/SpeedBadge.h"

void SpeedBadge::Update() {
    const bool fast = platform::Time::TimeScale() > 1.0f;
    platform::SceneObject* shown = Owner().GetChild(0);
    if (shown->ActiveSelf() != fast) shown->SetActive(fast);
}
