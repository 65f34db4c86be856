/*
 * Keeps one slot of the sword: Awake restores its saved piece, Grade() reports the grade for the
 * power figure and the save, and Update moves a blend shape of the current sword towards that
 * grade. TakeSword() and GiveSword() show arrows on slots with a blend shape; on the others only
 * TakeSword() has an effect, its particles.
 */
#include "forge/Upgrade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "forge/Gem.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/store/Store.h"
#include "shell/GameManager.h"

using platform::Log;
using platform::Sequence;
using platform::WaitSeconds;

std::string Upgrade::Key(int upgradeIndex) {
    return "UpgradeGem" + std::to_string(upgradeIndex);
}

int Upgrade::Grade() const {
    // The member Gem hides the class of that name, hence ::Gem.
    return !isEmpty && Gem ? Gem->GetComponent<::Gem>()->gemIndex : 0;
}

void Upgrade::Awake() {
    const std::string key = Key(upgradeIndex);
    int v = platform::Store::GetInt(key);
    if (v < 0) {
        Log::Warning(key + " holds " + std::to_string(v) +
                     ", below any grade: the slot stays empty");
        return;
    }
    if (v == 0) return;
    if (v > ::Gem::kMaxGrade) {
        Log::Warning(key + " holds " + std::to_string(v) +
                     ", above the top grade: the slot keeps grade " +
                     std::to_string(::Gem::kMaxGrade));
        v = ::Gem::kMaxGrade;
    }
    a = v;
    Log::Info("Gem Saved");
    saveGem->SetActive(true);
    saveGem->GetComponent<::Gem>()->gemIndex = v;
    Gem = saveGem;
    isEmpty = false;
}

void Upgrade::Update() {
    if (!isBlendShape || !GameManager::instance || !GameManager::instance->sword) return;
    // Fetched anew each frame because the forge replaces the current sword when the band changes.
    auto* mesh = GameManager::instance->sword->GetComponent<platform::SkinnedMesh>();
    if (!mesh) return;
    const float w = mesh->GetBlendShapeWeight(blendShapeIndex);
    // Ten units a grade, so grade 10 asks for 100 and a slot without a piece for 0. The step below
    // snaps to the target within two units, so the weight does not swing around it; from 0 to
    // grade 3 takes 15 frames.
    const float t = Gem ? 10.0f * static_cast<float>(Gem->GetComponent<::Gem>()->gemIndex) : 0.0f;
    // Two weight units a frame, whatever the frame time.
    const float next = std::abs(t - w) <= 2.0f ? t : w + (t > w ? 2.0f : -2.0f);
    mesh->SetBlendShapeWeight(blendShapeIndex, next);
}

void Upgrade::TakeSword() {
    if (isBlendShape) {
        StartSequence(SetArrow());
        return;
    }
    for (auto& effect : particles)
        effect->Play();
}

void Upgrade::GiveSword() {
    if (isBlendShape) StartSequence(SetArrowGive());
}

Sequence Upgrade::SetArrow() {
    arrow1->SetActive(true);
    arrow2->SetActive(true);
    co_await WaitSeconds(1.5f);
    arrow1->SetActive(false);
    arrow2->SetActive(false);
}

Sequence Upgrade::SetArrowGive() {
    arrow3->SetActive(true);
    arrow4->SetActive(true);
    co_await WaitSeconds(1.5f);
    arrow3->SetActive(false);
    arrow4->SetActive(false);
}
