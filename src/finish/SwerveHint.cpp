/*
 * Shows the hint only while a taught finish is running, and places the hand from the real clock
 * around the position stored in Start, so no animation state is carried between frames.
 */
#include "finish/SwerveHint.h"

#include <cmath>

#include "economy/SaveLoadManager.h"
#include "finish/FinishMovement.h"
#include "shell/InGameUI.h"

void SwerveHint::Start() {
    teaching = SaveLoadManager::GetFakeLevel() <= teachingLevels;
    home = hand->AnchoredPosition();
    hint->SetActive(false);
}

void SwerveHint::Update() {
    const InGameUI* ui = InGameUI::instance.Get();
    const FinishMovement* finish = FinishMovement::instance.Get();
    const bool running =
        teaching && finish && finish->Enabled() && ui && ui->levelStarted && !ui->levelFinished;
    hint->SetActive(running);
    if (!running) return;
    // Eased from one side to the other and back, as a finger swerves.
    const double phase = std::fmod(platform::Time::RealClock(), 2.0 * kStroke) / kStroke;
    // The phase runs from 0 to 2 in 1.2 seconds and is folded back past 1: 1.5 becomes 0.5, which
    // puts the hand exactly at home.
    const auto t = static_cast<float>(phase < 1.0 ? phase : 2.0 - phase);
    const float eased = t * t * (3.0f - 2.0f * t);
    hand->SetAnchoredPosition({home.x + reach * (2.0f * eased - 1.0f), home.y});
}
