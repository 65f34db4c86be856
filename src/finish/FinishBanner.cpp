/*
 * Waits, frame by frame, for the finish movement to be enabled, then runs a single sequence that
 * raises the owner and deactivates it.
 */
#include "finish/FinishBanner.h"

#include "finish/FinishMovement.h"
#include "platform/tween/Tween.h"

void FinishBanner::Update() {
    if (letGo || !finishMovement->Enabled()) return;
    // Set before the sequence starts, so later frames cannot start a second lift.
    letGo = true;
    StartSequence(LiftAway());
}

platform::Sequence FinishBanner::LiftAway() {
    platform::Tween::MoveY(&Owner(), Owner().Position().y + rise, seconds)
        .SetEase(platform::Ease::InQuad);
    // Lasts as long as the tween, so the banner is hidden only after its rise.
    co_await platform::WaitSeconds(seconds);
    Owner().SetActive(false);
}
