/*
 * Drives the player through the finish while the level is started and not yet finished. Update
 * moves the owner forward and lets Swerve turn the pointer's travel into a sideways step of the
 * player object; LateUpdate then turns that object by the same touchPoint. Start publishes the
 * instance through which other code can switch the movement off.
 */
#include "finish/FinishMovement.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "shell/InGameUI.h"

using platform::Input;
using platform::Screen;
using platform::Time;
using platform::Vector3;

namespace {

// Beyond this world x a swerve no longer turns the player.
constexpr float kTurnLimitX = 2.7f;
// A swerve of more pixels per frame than this turns the player.
constexpr float kTurnThreshold = 10.0f;

}  // namespace

void FinishMovement::Start() {
    instance = this;
    inGameUI = platform::FindObjectOfType<InGameUI>();
}

void FinishMovement::Update() {
    // Recorded before the early return, so a press made before the level starts still sets where
    // the drag begins.
    if (Input::GetMouseButtonDown(0)) lastPos = Input::MousePosition().x;
    if (!inGameUI || !inGameUI->levelStarted || inGameUI->levelFinished) return;
    Owner().Translate(Vector3(0.0f, 0.0f, 1.0f) * speed * Time::DeltaTime());
    if (Input::GetMouseButton(0)) Swerve();
}

void FinishMovement::Swerve() {
    const float pointerX = Input::MousePosition().x;
    touchPoint = pointerX - lastPos.value_or(static_cast<float>(Screen::Width() / 2));
    lastPos = pointerX;
    // Pixels per world unit: a width of 1080, swerveRange 3 and swerveSpeed 1 give 180, so a drag
    // of 90 pixels moves the player 0.5.
    const float k = static_cast<float>(Screen::Width()) / (swerveRange * 2.0f * swerveSpeed);
    const Vector3 at = player->Position();
    const float x = std::clamp(at.x + touchPoint / k, -swerveRange, swerveRange);
    if (x > kTurnLimitX || x < -kTurnLimitX) touchPoint = 0.0f;
    player->SetPosition({x, at.y, at.z});
}

void FinishMovement::LateUpdate() {
    float yaw = 0.0f;
    if (Input::GetMouseButton(0) && (touchPoint > kTurnThreshold || touchPoint < -kTurnThreshold)) {
        // A swerve of 30 pixels gives -36 degrees; from 50 pixels on, the limit of 60 holds.
        yaw = std::clamp(-1.2f * touchPoint, -60.0f, 60.0f);
    }
    const platform::Quaternion target = platform::EulerToQuaternion({0.0f, yaw, 0.0f});
    player->SetRotation(
        glm::slerp(player->Rotation(), target, std::clamp(rotationSpeed, 0.0f, 1.0f)));
}
