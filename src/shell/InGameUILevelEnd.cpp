/*
 * Plays out the end of a level, won or lost, and settles the prize. A win shows its panel, counts
 * the prize up and sends it off coin by coin, while prizeNotFlown holds what has yet to leave.
 * LandRewards cuts that short when the player moves on.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CurrenciesHandler.h"
#include "platform/core/Session.h"
#include "shell/Feedback.h"
#include "shell/GameManager.h"
#include "shell/InGameUI.h"

namespace {

// "+" and the number. Texts are built, never assigned from literals: gcc 12 warns falsely there.
std::string Plus(int value) {
    std::string text("+");
    text += std::to_string(value);
    return text;
}

// Set from the fail panel's UPGRADE until a level scene opens again.
constexpr std::string_view kRetryThroughArmory = "retryThroughArmory";

}  // namespace

using platform::NextFrame;
using platform::Random;
using platform::Sequence;
using platform::SequenceHandle;
using platform::Time;
using platform::WaitSeconds;

Sequence InGameUI::LevelComplete() {
    // A level being left (a restart, the next level) ends no more.
    if (isLoading) co_return;
    // The level is over from here: no enemy winds up or lands a punch any more (a defeat keeps
    // its own state).
    if (GameManager::instance->gamestate != GameManager::GameState::GameOver)
        GameManager::instance->gamestate = GameManager::GameState::NextGame;
    // This sequence runs on the caller's component: it ends quietly if the shell goes first.
    platform::Ref<InGameUI> self(this);
    co_await WaitSeconds(0.8f);
    if (!self) co_return;
    SendLevelEvents(1);
    ShowOneChild(*happyEmojisHolder);
    levelFinished = true;
    co_await WaitSeconds(0.2f);
    if (!self) co_return;
    DisableUIObjs();
    confettiRain->SetActive(true);
    levelCompletePanel->SetActive(true);
    Feedback::LevelCompleted();
    // The whole prize is owed before its count starts, so leaving during the count still pays it
    // in full.
    prizeNotFlown += levelEndPrizeMoney;
    prizeSequences.push_back(StartSequence(GeneratePrizeMoney()));
}

// t grows by 5 a second, so the count takes about 0.2 s; a prize of 60 reads "+30" at t = 0.5. The
// coins start once t passes 0.5, and as that check follows the step inside the loop, one long
// frame that ends the count still starts them.
Sequence InGameUI::GeneratePrizeMoney() {
    prizeMoneyText->text = std::string("0");
    co_await WaitSeconds(0.7f);
    float t = 0.0f;
    bool createdMoney = false;
    while (t < 1.0f) {
        const float shown = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(levelEndPrizeMoney);
        prizeMoneyText->text = Plus(static_cast<int>(shown));
        t += 5.0f * Time::DeltaTime();
        co_await NextFrame();
        if (!createdMoney && t > 0.5f) {
            createdMoney = true;
            prizeSequences.push_back(StartSequence(CreateMoney()));
        }
    }
    prizeMoneyText->text = Plus(levelEndPrizeMoney);
    co_await WaitSeconds(0.25f);
}

Sequence InGameUI::CreateMoney() {
    for (int i = 0; i < levelEndPrizeMoney; ++i) {
        const platform::Vector3 p = prizeMoneyText->Owner().Parent()->Position();
        // Taken off before the only wait, so a stop there leaves the balance exact: stopped after
        // coin i = 20 of 60, 21 have left and 39 are still owed.
        --prizeNotFlown;
        CurrenciesHandler::GetInstance()->Spawn2DCurrency(1, CurrencyTypes::Coins, p, true, false,
                                                          CreditSource::Prize);
        if (i % 5 == 0) co_await WaitSeconds(Random::Range(0.0f, 0.025f));
    }
}

void InGameUI::LandRewards() {
    // The sequences stop before the balance is read; one still running could send coins that are
    // also credited below.
    for (const SequenceHandle& sequence : prizeSequences)
        sequence.Stop();
    prizeSequences.clear();
    CurrenciesHandler* wallet = CurrenciesHandler::GetInstance();
    wallet->LandAllNow();
    if (prizeNotFlown > 0)
        wallet->UpdateCurrency(prizeNotFlown, CurrencyTypes::Coins, false, false,
                               CreditSource::Prize);
    // Cleared so that a second call does not credit the same coins again.
    prizeNotFlown = 0;
}

Sequence InGameUI::LevelFail() {
    if (isLoading) co_return;
    platform::Ref<InGameUI> self(this);
    GameManager::instance->gamestate = GameManager::GameState::GameOver;
    co_await WaitSeconds(2.0f);
    if (!self) co_return;
    SendLevelEvents(2);
    ShowOneChild(*sadEmojisHolder);
    levelFinished = true;
    co_await WaitSeconds(0.2f);
    if (!self) co_return;
    DisableUIObjs();
    levelFailPanel->SetActive(true);
    Feedback::LevelFailed();
}

void InGameUI::UpgradeAfterFail() {
    // OpenArmory has the same guard, but without this one a tap during another load would still
    // leave the retry flag set for the next level scene.
    if (isLoading) return;
    platform::Session::SetInt(kRetryThroughArmory, 1);
    OpenArmory();
}

bool InGameUI::TakeRetryThroughArmory() {
    const bool retry = platform::Session::GetInt(kRetryThroughArmory, 0) != 0;
    platform::Session::SetInt(kRetryThroughArmory, 0);
    return retry;
}

void InGameUI::ShowOneChild(platform::SceneObject& holder) {
    for (int i = 0; i < holder.ChildCount(); ++i) {
        holder.GetChild(i)->SetActive(false);
    }
    // One child is drawn even after an empty loop, so the holder needs at least one.
    holder.GetChild(Random::Range(0, holder.ChildCount()))->SetActive(true);
}
