#include "forge/LevelUpText.h"

#include "platform/tween/Tween.h"

using platform::Vector3;

void LevelUpText::OnEnable() {
    platform::Tween::Scale(&Owner(), Vector3(1.0f), 0.5f);
}

void LevelUpText::OnDisable() {
    // A pop cut short by a hide must not finish while hidden, or the next show skips the pop.
    platform::Tween::Kill(&Owner());
    Owner().SetLocalScale(Vector3(0.0f));
}
