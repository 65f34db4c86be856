#include "forge/LevelUpText.h"

#include "platform/tween/Tween.h"

using platform::Vector3;

void LevelUpText::OnEnable() {
    platform::Tween::Scale(&Owner(), Vector3(1.0f), 0.5f);
}

void LevelUpText::OnDisable() {
    Owner().SetLocalScale(Vector3(0.0f));
}
