/*
 * Gives a block its look and hit points at the start, then wears it down one Cut at a time. Each
 * Cut first takes off the blade's strength and then ends in one of three ways: the level completes
 * because the sword has no health left, the block breaks, or its cut shape deepens. The scene
 * hierarchy must keep its order, since children are found by position: the five variants come
 * first under the owner, and each holds its lower part before its upper one.
 */
#include "finish/FinishCutter.h"

#include "economy/CurrenciesHandler.h"
#include "economy/SaveLoadManager.h"
#include "finish/FinishMovement.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMesh.h"
#include "run/CameraShake.h"
#include "run/SwordController.h"
#include "shell/Feedback.h"
#include "shell/GameManager.h"
#include "shell/InGameUI.h"
#include "shell/PlayReport.h"
#include "stats/RunBonus.h"

using platform::Random;
using platform::Rigidbody;
using platform::SceneObject;
using platform::SkinnedMesh;
using platform::Vector3;

namespace {

constexpr int kFromRight = 1;
constexpr int kFromLeft = 2;

}  // namespace

void FinishCutter::Start() {
    for (int i = 0; i < kVariantCount; ++i) {
        Owner().GetChild(i)->SetActive(false);
    }
    Owner().GetChild(Index)->SetActive(true);

    // The row is the parent's place among its siblings, so reordering the scene changes how tough
    // the blocks are.
    const int r = Owner().Parent()->GetSiblingIndex();
    const auto row = static_cast<float>(r);
    switch (Index) {
        case 0: {
            const int level = SaveLoadManager::GetFakeLevel();
            // The first two levels start higher: in row 5 this gives 0.2 * 5 + 3 = 4 hit points at
            // level 1, but 2 from level 3 on.
            const float base = level == 1 ? 3.0f : level == 2 ? 2.0f : 1.0f;
            healthValue = 100;
            Indexhealth = 0.2f * row + base;
            break;
        }
        case 1:
            healthValue = 50;
            Indexhealth = 0.2f * row + 2.0f;
            break;
        case 2:
            healthValue = 20;
            Indexhealth = 0.5f * row + 12.0f;
            break;
        case 3:
            healthValue = 12;
            Indexhealth = 10.0f * row + 50.0f;
            break;
        default:
            healthValue = 9;
            Indexhealth = static_cast<float>(100 * r + 200);
            break;
    }
    PlayReport::Block(Owner(), Indexhealth, 0, false);
}

void FinishCutter::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Alpha7)) Cut(kFromLeft);
}

void FinishCutter::Cut(int CutIndex) {
    // Break raises countCut, so a broken block ignores further cuts and cannot pay out twice.
    if (countCut != 0) return;
    SwordController& sword = *SwordController::instance;
    // Each cut takes 1 hit point plus a tenth per sword index: index 5 takes 1.5.
    a = static_cast<float>(sword.swordIndex) * 0.1f + 1.0f;
    Indexhealth -= a;
    counterCutter += 1;

    // Tested before the block's own hit points, so a sword without health ends the run even when
    // this cut would have broken the block, and no coin is paid.
    if (sword.swordIndexHealth < 1) {
        SwordController::Fall(*sword.swordObject);
        FinishMovement::instance->SetEnabled(false);
        StartSequence(InGameUI::instance->LevelComplete());
        return;
    }
    if (Indexhealth <= 0.0f) {
        Break(CutIndex);
        return;
    }
    // The depth follows the number of cuts, not the damage done: with healthValue 20 the third cut
    // sets a weight of 60.
    const auto depth = static_cast<float>(counterCutter * healthValue);
    if (CutIndex == kFromLeft) {
        SetCutShape(0, depth);
        LeftHit->Play();
    } else if (CutIndex == kFromRight) {
        SetCutShape(1, depth);
        RightHit->Play();
    }
    Feedback::BlockCut();
    Shake();
    PlayReport::Block(Owner(), Indexhealth, counterCutter, false);
}

void FinishCutter::Break(int CutIndex) {
    BoxColliderObject1->SetActive(false);
    BoxColliderObject2->SetActive(false);

    Rigidbody* upper = Variant().GetChild(1)->GetComponent<Rigidbody>();
    // A kinematic body ignores forces, so this has to come before AddForce.
    upper->SetIsKinematic(false);
    const float u = Random::Range(-1.0f, 1.0f);
    // From 1 to 2, unlike the sideways shares, so the part is always thrown upwards, with a force
    // of 250 to 500.
    const float v = Random::Range(1.0f, 2.0f);
    const float w = Random::Range(-1.0f, 1.0f);
    upper->AddForce(Vector3(250.0f * u, 250.0f * v, 250.0f * w));

    // Any other CutIndex still breaks the block, but without a cut shape, a hit effect or a coin.
    if (CutIndex == kFromLeft || CutIndex == kFromRight) {
        if (CutIndex == kFromLeft) {
            SetCutShape(0, 100.0f);
            LeftHit->Play();
        } else {
            SetCutShape(1, 100.0f);
            RightHit->Play();
        }
        CurrenciesHandler::GetInstance()->Spawn3DCurrency(
            Wexa::Stats::RunBonus::Credit(1), CurrencyTypes::Coins,
            Owner().Position() + Vector3(0.0f, 2.0f, 0.0f), false, CreditSource::FinishBlock);
    }
    Feedback::BlockBroken();
    Shake();
    countCut += 1;
    PlayReport::Block(Owner(), Indexhealth, counterCutter, true);
}

SceneObject& FinishCutter::Variant() const {
    return *Owner().GetChild(Index);
}

// The upper part first, then the lower one.
void FinishCutter::SetCutShape(int shape, float weight) {
    Variant().GetChild(1)->GetComponent<SkinnedMesh>()->SetBlendShapeWeight(shape, weight);
    Variant().GetChild(0)->GetComponent<SkinnedMesh>()->SetBlendShapeWeight(shape, weight);
}

void FinishCutter::Shake() {
    auto* shake = GameManager::instance->mainCamera->GetComponent<CameraShake>();
    StartSequence(shake->_ProcessShake(0.15f, 0.25f));
}
