/*
 * Applies damage to one body part and passes the effects on to blend shapes, colliders, the
 * enemy's animator and the camera shake. CutDamage is the entry point, and its result depends on
 * whether heal is still above 0.
 */
#include "run/Cut.h"

#include "platform/input/Input.h"
#include "run/CameraController.h"
#include "run/Enemy.h"

void Cut::CutDamage(float Damage) {
    heal -= Damage;
    // The weight is the health lost: hits of 25 give 25, 50, 75 and 100, with the wound shown from
    // the second and death at the fourth.
    if (cut1) cut1->SetBlendShapeWeight(cutIndex1, 100.0f - heal);
    if (cut2) cut2->SetBlendShapeWeight(cutIndex2, 100.0f - heal);
    if (heal <= 50.0f) {
        if (draw) draw->SetBlendShapeWeight(drawIndex, 100.0f);
        if (draw1) draw1->SetBlendShapeWeight(drawIndex1, 100.0f);
    }
    if (heal <= 0.0f) {
        GetComponent<platform::BoxCollider>()->SetEnabled(false);
        cutObject->SetActive(true);
        enemyScript->Dead();
        StartSequence(CameraController::instance->_ProcessShake(0.1f, 0.15f));
        // SetCollider is not started on this path, so nothing here turns the colliders on again
        // after its pause.
        SetCuttingColliders(false);
    } else {
        StartSequence(SetCollider());
        StartSequence(CameraController::instance->_ProcessShake(0.1f, 0.15f));
        enemyScript->anim->SetTrigger(Mid ? "Mid" : "High");
    }
    bloodParticle->Play();
}

void Cut::SetCuttingColliders(bool enabled) {
    for (const platform::Ref<platform::BoxCollider>& collider : cuttingBoxCollider)
        collider->SetEnabled(enabled);
}

platform::Sequence Cut::SetCollider() {
    SetCuttingColliders(false);
    co_await platform::WaitSeconds(0.5f);
    // Another part may have killed the enemy meanwhile: its colliders stay off for good.
    if (!enemyScript->IsDead()) SetCuttingColliders(true);
}

void Cut::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Alpha1)) CutDamage(25.0f);
}
