/*
 * Scatters the listed pieces once, using one random scale for both x and z and leaving their x and
 * z positions alone.
 */
#include "run/BackGroundManager.h"

using platform::Random;

void BackGroundManager::Start() {
    for (const platform::Ref<platform::SceneObject>& piece : backGrounds) {
        const float s = Random::Range(2.0f, 4.0f);
        platform::Vector3 p = piece->LocalPosition();
        p.y = Random::Range(-15.0f, -3.0f);
        piece->SetLocalPosition(p);
        piece->SetLocalScale({s, 6.0f, s});
    }
}
