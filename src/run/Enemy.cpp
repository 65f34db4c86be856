#include "run/Enemy.h"

#include "economy/CurrenciesHandler.h"
#include "platform/physics/Collider.h"
#include "run/CameraController.h"
#include "run/PlayerDetection.h"
#include "run/SwordController.h"
#include "shell/Feedback.h"
#include "shell/GameManager.h"
#include "shell/PlayReport.h"
#include "stats/RunBonus.h"

using platform::Time;

void Enemy::Start() {
    anim = GetComponent<platform::Animator>();
    fightTimer = 5.0f;
    fightTimerMax = 5.0f;
    // A death's coins are made up front: the frame of the death builds none.
    CurrenciesHandler::GetInstance()->Prepare3DCurrency(CurrencyTypes::Coins, kGold);
}

void Enemy::Update() {
    if (!isFight || GameManager::instance->gamestate != GameManager::GameState::InGame) return;
    fightTimer += Time::DeltaTime();
    if (fightTimer > fightTimerMax) {
        fightTimer = 0.0f;
        anim->SetTrigger("Right");
        isRight = true;
        isFight = false;
    }
}

void Enemy::Punch() {
    // A punch wound up before the level ended (or before the defeat) lands on nobody.
    if (isDead || GameManager::instance->gamestate != GameManager::GameState::InGame) return;
    StartSequence(SetSpeed());
    isFight = true;
    SwordController::instance->TakePunch(isRight);
}

platform::Sequence Enemy::SetSpeed() {
    anim->speed = 20.0f;
    co_await platform::WaitSeconds(0.25f);
    anim->speed = 1.0f;
}

void Enemy::Dead() {
    if (isDead) return;
    isDead = true;
    Feedback::EnemySevered();
    PlayReport::Kill(Owner());
    detection->Kill();
    Time::SetTimeScaleAndFixedStep(1.0f);
    isFight = false;
    // A dead enemy is never noticed: the detector would slow the run with no death to follow.
    GetComponent<platform::CapsuleCollider>()->SetEnabled(false);
    StartSequence(SetGoldTimer());
    StartSequence(SetDeadTimer());
    for (const platform::Ref<platform::SkinnedMesh>& renderer : skinnedMaterial)
        renderer->materials[0] = greyMaterial;
}

platform::Sequence Enemy::SetGoldTimer() {
    co_await platform::WaitSeconds(0.2f);
    CurrenciesHandler::GetInstance()->Spawn3DCurrency(
        Wexa::Stats::RunBonus::Credit(kGold), CurrencyTypes::Coins,
        Owner().Position() + platform::Vector3(0.0f, 2.0f, 0.0f), false, CreditSource::Enemy);
}

platform::Sequence Enemy::SetDeadTimer() {
    co_await platform::WaitSeconds(0.2f);
    GameManager::instance->swordSpline->followSpeed = 10.0f;
    CameraController::instance->isWalk = true;
}
