/*
 * Ends the level when the hilt first enters an obstacle, dropping the chosen sword before the
 * completion sequence starts.
 */
#include "run/SwordHandDetection.h"

#include "finish/FinishMovement.h"
#include "run/SwordController.h"
#include "shell/InGameUI.h"

void SwordHandDetection::OnTriggerEnter(platform::Collider& other) {
    if (!other.Owner().CompareTag("Obstacle") || count != 0) return;
    // Set before anything else, so further obstacles cannot complete the level again.
    count = 1;
    SwordController::Fall(*SwordController::instance->swordObject);
    // Only the finish has a finish movement to stop.
    if (FinishMovement::instance) FinishMovement::instance->SetEnabled(false);
    StartSequence(InGameUI::instance->LevelComplete());
}
