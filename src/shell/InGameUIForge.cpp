#include "forge/MergeController.h"
#include "platform/services/Haptics.h"
#include "shell/AudioManager.h"
#include "shell/InGameUI.h"

void InGameUI::LoadNextLevelpreparation() {
    if (isLoading) return;
    StartSequence(Loadpreparation());
}

platform::Sequence InGameUI::Loadpreparation() {
    MergeController::instance->SaveGems();
    isLoading = true;
    platform::Time::SetTimeScaleAndFixedStep(1.0f);
    platform::Haptics::Selection();
    audioManager->Play("buttonClick");
    transitionCircleAnim->SetBool("on", true);
    co_await platform::WaitRealSeconds(0.5f);
    SceneAdvance();
}
