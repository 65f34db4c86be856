#include "run/SwordHandDetection.h"

#include "run/SwordController.h"
#include "shell/InGameUI.h"

void SwordHandDetection::OnTriggerEnter(platform::Collider& other) {
    if (!other.Owner().CompareTag("Obstacle") || count != 0) return;
    count = 1;
    SwordController::Fall(*SwordController::instance->swordObject);
    StartSequence(InGameUI::instance->LevelComplete());
}
