#include "economy/SaveLoadManager.h"
#include "forge/MergeController.h"
#include "platform/input/Input.h"
#include "platform/services/Haptics.h"
#include "platform/store/Store.h"
#include "platform/ui/UiModule.h"
#include "shell/AudioManager.h"
#include "shell/Feedback.h"
#include "shell/InGameUI.h"

// The forge's first tutorial hint, until the tutorial has been done once.
void InGameUI::ShowForgeTutorial() {
    if (Stage1 && platform::Store::GetInt(SaveLoadManager::forgeTutorial, 0) == 0) {
        MergeController::instance->text1->SetActive(true);
        MergeController::instance->ButtonHands->SetActive(true);
    }
}

// The forge's tap-to-start panel takes no pointer input, so the tap also reaches the control or
// the piece under it: the first tap on BUY ORE buys. A control answers the tap itself; a tap on
// anything else answers as a tap to start.
void InGameUI::StartForgeOnFirstTap() {
    if (!Stage1 || levelStarted || !tapToStartPanel->ActiveSelf() ||
        !platform::Input::GetMouseButtonDown(0))
        return;
    if (!platform::Ui::IsPointerOverInput()) Feedback::LevelStarted();
    StartLevel();
}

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
    // Saved before the wait, so the advance is already stored while the transition circle is still
    // playing.
    const int next = SaveNextScene();
    co_await platform::WaitRealSeconds(0.5f);
    platform::SceneManager::LoadScene(next);
}
