#include "run/SwordDetection.h"

#include "finish/FinishCutter.h"
#include "run/Cut.h"
#include "run/Enemy.h"
#include "run/SwordParentController.h"
#include "shell/Feedback.h"
#include "shell/PlayReport.h"

void SwordDetection::Start() {
    swordParent = sword->Owner().Parent();
}

void SwordDetection::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& object = other.Owner();
    if (object.CompareTag("Cut")) {
        // A swing resting near the centre cuts nothing: both axes must be off-centre.
        const platform::Vector3 p = swordParent->LocalPosition();
        if ((p.x > 0.05f || p.x < -0.05f) && (p.y > 0.05f || p.y < -0.05f)) {
            Cut* part = object.GetComponent<Cut>();
            Feedback::BladeHit();
            // Told before it lands, so that the hit comes before the death it may cause.
            PlayReport::Hit(object, part->heal - 100.0f);
            part->CutDamage(100.0f);
            part->enemyScript->fightTimer = 0.0f;
            ++part->enemyScript->countedHits;
            if (part->heal > 0.0f) sword->StartSequence(sword->SetCutting(part->isNegative));
        }
    }
    // A finish block's side triggers count a pass coming in from outside the block.
    if (object.CompareTag("CutRight") && Owner().Position().x > object.Position().x)
        object.Parent()->GetComponent<FinishCutter>()->Cut(1);
    if (object.CompareTag("CutLeft") && Owner().Position().x < object.Position().x)
        object.Parent()->GetComponent<FinishCutter>()->Cut(2);
}
