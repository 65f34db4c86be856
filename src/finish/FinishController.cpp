/*
 * Hands the level over from the run to the finish and moves the finish camera. Start does the
 * one-time setup, and Update carries the camera part of the way to the track follower's z in each
 * frame. ChangeFinish disables the run's components before it starts tweens on their objects, then
 * enables the camera and the finish movement while those tweens are still running.
 */
#include "finish/FinishController.h"

#include <algorithm>

#include "economy/CurrenciesHandler.h"
#include "finish/FinishCutter.h"
#include "finish/FinishMovement.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "run/CameraController.h"
#include "run/PlayerMovement.h"
#include "run/SwordController.h"
#include "run/SwordParentController.h"

using platform::SceneObject;
using platform::Tween;
using platform::Vector3;

namespace {

constexpr float kSwitchSeconds = 0.4f;

}  // namespace

void FinishController::Start() {
    // One coin a block: the frames in which the blocks break build none.
    CurrenciesHandler::GetInstance()->Prepare3DCurrency(
        CurrencyTypes::Coins, static_cast<int>(platform::FindObjectsOfType<FinishCutter>().size()));
    // FastBeyond360 lets the angle run the long way round; ending at 359.9 keeps the target
    // distinct from a start at 0.
    Tween::LocalRotate(finishSword, {0.0f, 359.9f, 0.0f}, 2.0f, platform::RotateMode::FastBeyond360)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart);
}

void FinishController::Update() {
    const Vector3 c = FinishCam->Position();
    const float z = splineObject->Owner().Position().z;
    // Share of the gap closed in this frame: speedCam 5 at 0.02 s gives 0.1, a tenth. The clamp
    // keeps a long frame from overshooting.
    const float t = std::clamp(speedCam * platform::Time::DeltaTime(), 0.0f, 1.0f);
    FinishCam->SetPosition(c + (Vector3(c.x, c.y, z + distanceCam) - c) * t);
    if (platform::Input::GetKeyDown(platform::KeyCode::Alpha8)) ChangeFinish();
}

void FinishController::ChangeFinish() {
    splineObject->SetEnabled(false);
    swordParent->SetEnabled(false);
    playerMovement->SetEnabled(false);

    CameraController::instance->isWalk = false;

    SceneObject* follower = &splineObject->Owner();
    Tween::LocalMoveX(follower, 0.0f, kSwitchSeconds);
    Tween::LocalMoveY(follower, 1.0f, kSwitchSeconds);
    Tween::LocalMove(&playerMovement->Owner(), {0.0f, 0.0f, 0.0f}, kSwitchSeconds);
    SceneObject* sword = swordController->swordObject;
    Tween::LocalRotate(sword, {0.0f, 0.0f, 0.0f}, kSwitchSeconds);
    Tween::LocalRotate(swordsParentObject, {90.0f, 0.0f, 0.0f}, kSwitchSeconds);

    FinishCam->SetActive(true);
    finishMovementPlayer->SetEnabled(true);

    Tween::Scale(sword, {2.0f, 2.0f, 2.0f}, kSwitchSeconds);

    // Only the box's y values change: in local space it now reaches from 0.87 - 1.07 = -0.2 up to
    // 1.94.
    auto* box = sword->GetComponent<platform::BoxCollider>();
    const Vector3 center = box->Center();
    const Vector3 size = box->Size();
    box->SetCenter({center.x, 0.87f, center.z});
    box->SetSize({size.x, 2.14f, size.z});
}
