/*
 * Turns the saved slot grades into the run's health and sword model, then carries punches through
 * to defeat. Awake prepares both, and TakeSword also publishes the model and its trail for other
 * classes. TakePunch plays the effects around DamagePlayer, which lowers the health and passes it
 * to the number, the bar and the report. Once none is left, it drops the sword, halts the
 * movement, moves the camera and starts the level's fail sequence.
 */
#include "run/SwordController.h"

#include <array>
#include <cmath>
#include <string>

#include "finish/FinishMovement.h"
#include "forge/Gem.h"
#include "forge/SwordPower.h"
#include "forge/Upgrade.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "run/CameraController.h"
#include "run/VingetteController.h"
#include "shell/Feedback.h"
#include "shell/GameManager.h"
#include "shell/InGameUI.h"
#include "shell/PlayReport.h"
#include "stats/RunBonus.h"

using platform::SceneObject;
using platform::Tween;

int SwordController::SlotGrade(int slot) {
    const std::string key = Upgrade::Key(slot);
    // A slot never saved reads as 0, the same as an empty one, and passes without a warning.
    const int grade = platform::Store::GetInt(key, 0);
    if (grade >= 0 && grade <= Gem::kMaxGrade) return grade;
    // As the power figure counts it: a grade no piece has is no piece.
    platform::Log::Warning(key + " holds " + std::to_string(grade) +
                           ", which no piece has: the run's sword counts the slot as empty");
    return 0;
}

void SwordController::Awake() {
    instance = this;
    health = static_cast<float>(SwordPower::kBaseHealth +
                                SwordPower::HealthOf(SlotGrade(SwordPower::kHealthSlot)));
    // The maximum is this run's own starting health, so the bar begins full whatever slot 5 adds.
    slideHealth->SetMaxValue(health);
    slideHealth->SetValue(health);
    ShowHealth();
    PlayReport::Health(health, health);
    TakeSword();
}

void SwordController::ShowHealth() {
    // Halves round away from zero: 82.5 shows as 83, while health keeps its fraction.
    healthValue->text = std::to_string(std::lround(health));
}

void SwordController::TakeSword() {
    // The sum builds on the field's current value, so it counts on one call with swordIndex at 0.
    for (int slot = 1; slot <= 5; ++slot)
        swordIndex += SwordPower::GradeValue(SlotGrade(slot));
    swordIndexHealth = swordIndex * 5 + 20;
    // The band is used directly as an index, so swords must be in band order with a model for each
    // band.
    SceneObject* chosen = swords[static_cast<std::size_t>(SwordPower::BandOf(swordIndex))].Get();
    chosen->SetActive(true);
    swordObject = chosen;
    Sword = chosen;
    auto* mesh = chosen->GetComponent<platform::SkinnedMesh>();
    // Slot 2 drives shape 0 and slot 3 shape 1, ten per grade: grade 3 gives a weight of 30.
    mesh->SetBlendShapeWeight(0, static_cast<float>(10 * SlotGrade(2)));
    mesh->SetBlendShapeWeight(1, static_cast<float>(10 * SlotGrade(3)));
    // Each model needs its trail on its first child; SwipeHint also takes the blade's screen
    // position from it.
    swordObjectTrail = chosen->GetChild(0)->GetComponent<platform::TrailRenderer>();
}

void SwordController::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::J)) return;
    Fall(*Sword);
    MoveToDefeatPose(0.5f, 5.0f);
}

void SwordController::Fall(SceneObject& sword) {
    sword.GetComponent<platform::BoxCollider>()->SetIsTrigger(false);
    auto* body = sword.GetComponent<platform::Rigidbody>();
    // A kinematic body ignores gravity, so this must be cleared for the sword to fall.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
}

void SwordController::TakePunch(bool Right) {
    if (health <= 0.0f) return;
    DamagePlayer();
    Feedback::PlayerPunched();
    vingente->VingetteOn();
    StartSequence(CameraController::instance->_ProcessShake(2.0f, 0.4f));
    punchParticle->Play();
    StartSequence(Right ? SetRotatePunchRight() : SetRotatePunchLeft());
}

// The wait equals the first tween's length, so the turn back begins as the 3 degree turn ends.
platform::Sequence SwordController::SetRotatePunchRight() {
    Tween::LocalRotate(Cam1.Get(), {16.0f, 3.0f, 0.0f}, 0.25f);
    co_await platform::WaitSeconds(0.25f);
    Tween::LocalRotate(Cam1.Get(), {16.0f, 0.0f, 0.0f}, 0.25f);
}

platform::Sequence SwordController::SetRotatePunchLeft() {
    Tween::LocalRotate(Cam1.Get(), {16.0f, -3.0f, 0.0f}, 0.25f);
    co_await platform::WaitSeconds(0.25f);
    Tween::LocalRotate(Cam1.Get(), {16.0f, 0.0f, 0.0f}, 0.25f);
}

void SwordController::DamagePlayer() {
    const float damage = Wexa::Stats::RunBonus::PunchDamage(20.0f);
    health -= damage;
    ShowHealth();
    PlayReport::Punch(damage, health);
    // Bound to the slider's life, so a plain pointer is safe.
    platform::Slider* slider = slideHealth.Get();
    // Only the bar glides; health has already changed, so a defeat doesn't wait for it.
    Tween::To(
        slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
        health, 0.25f);
    // Health isn't clamped, so the last punch may pass zero: 10 less 20 gives -10, still a defeat.
    if (health > 0.0f) return;
    Fall(*swordObject);
    StopThePlayer();
    MoveToDefeatPose(0.3f, 3.0f);
    StartSequence(InGameUI::instance->LevelFail());
    vingente->VingetteFinish();
}

void SwordController::StopThePlayer() {
    if (GameManager::instance && GameManager::instance->swordSpline)
        GameManager::instance->swordSpline->SetEnabled(false);
    if (FinishMovement::instance) FinishMovement::instance->SetEnabled(false);
}

void SwordController::MoveToDefeatPose(float shakeDuration, float shakeStrength) {
    SceneObject* cam = Cam1.Get();
    // The callback runs half a second later, so it holds a Ref and checks that the camera still
    // exists.
    platform::Ref<SceneObject> shaken(cam);
    // The shake waits for the move to complete, since both drive the camera's position.
    Tween::LocalMove(cam, Cam2->LocalPosition(), 0.5f)
        .OnComplete([shaken, shakeDuration, shakeStrength] {
            if (shaken) Tween::ShakePosition(shaken.Get(), shakeDuration, shakeStrength, 10, 90.0f);
        });
    Tween::LocalRotate(cam, Cam2->LocalEulerAngles(), 0.5f);
}
