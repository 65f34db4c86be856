/*
 * Turns the pointer's offset from its press point into a target ahead of the player's current
 * position, and eases the player toward it each frame. While held, the sword looks at the target
 * and the cube marks it; after release the last target stays in force.
 */
#include "run/MovementHandler.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "shell/InGameUI.h"

using platform::Input;
using platform::Vector3;

void MovementHandler::Start() {
    inGameUI = platform::FindObjectOfType<InGameUI>();
}

void MovementHandler::Update() {
    const platform::Vector2 pointer = Input::MousePosition();
    const bool held = Input::GetMouseButton(0);
    // A finger already down when the scene starts counts as pressed where it is: no jump.
    if (Input::GetMouseButtonDown(0) || (held && !lastPosx)) {
        lastPosx = pointer.x;
        lastPosy = pointer.y;
        abcd = true;
    }
    if (Input::GetMouseButtonUp(0)) listABC.clear();

    const Vector3 local = player->LocalPosition();
    // Both press coordinates are set by now, since a held pointer without them was handled above.
    if (held) {
        const float dx = pointer.x - *lastPosx;
        if (dx == 0.0f) {
            lastPosx = pointer.x;
            platform::Log::Info("1");
        }
        const float dy = pointer.y - *lastPosy;
        if (dy == 0.0f) {
            lastPosy = pointer.y;
            platform::Log::Info("2");
        }
        // Pixels per unit of offset: a width of 1080, swerveRange 2 and swerveSpeed 1 give 270, so
        // a 270 pixel drag aims 1 unit ahead. Both settings must be nonzero.
        const float k =
            static_cast<float>(platform::Screen::Width()) / (swerveRange * 2.0f * swerveSpeed);
        const float tx = std::clamp(dx / k + local.x, -swerveRange, swerveRange);
        const float ty = std::clamp(dy / k + local.y, -swerveRangey, swerveRangey);
        targetPos = Vector3(tx, ty, local.z);
        sword1->LookAt(targetPos);
        cube->SetLocalPosition(targetPos);
        const float t = std::clamp(2.0f * platform::Time::DeltaTime(), 0.0f, 1.0f);
        player->SetLocalPosition(local + (targetPos - local) * t);
    } else {
        const float t = std::clamp(5.0f * platform::Time::DeltaTime(), 0.0f, 1.0f);
        player->SetLocalPosition(local + (targetPos - local) * t);
    }
}
