/*
 * Tweens its object's local z to 0 in 0.1 seconds.
 */
#include "run/Knife.h"

#include "platform/tween/Tween.h"

void Knife::OnEnable() {
    platform::Tween::LocalMoveZ(&Owner(), 0.0f, 0.1f);
}
