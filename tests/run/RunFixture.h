#pragma once

#include <string>

#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "run/CameraController.h"
#include "run/Cut.h"
#include "run/Enemy.h"
#include "run/PlayerDetection.h"
#include "run/SwordController.h"
#include "run/SwordDetection.h"
#include "run/SwordParentController.h"
#include "shell/ShellFixture.h"

// A run scene headless with a finger that swipes across the screen.
class RunFixture : public ShellFixture {
  protected:
    // The run of that build number, past the tap to start.
    void Open(int build = 1) {
        Launch(build);
        FirstTap();
    }
    platform::SceneObject* EnemyObject(int number) {
        return Find("Enemy" + std::to_string(number));
    }
    Enemy& EnemyOf(int number) { return *EnemyObject(number)->GetComponent<Enemy>(); }
    Cut& Part(int number, const std::string& part) {
        return *EnemyObject(number)->Find(part)->GetComponent<Cut>();
    }
    SwordParentController& Swing() { return *SwordParentController::instance; }
    SwordController& Player() { return *SwordController::instance; }
    platform::SceneObject& Pivot() { return *Swing().orb; }
    float FollowSpeed() { return GameManager::instance->swordSpline->followSpeed; }

    // Frames until the enemy fights (at most 20 s); false if it never does.
    bool UntilFighting(int number) {
        for (int frame = 0; frame < 600; ++frame) {
            if (EnemyOf(number).isFight || EnemyOf(number).anim->IsInState("Punch")) return true;
            Frames(1);
        }
        return false;
    }
    // The blade's trigger entering the part's collider with the swing's pivot at (x, y).
    void BladeEnters(Cut& part, float x, float y) {
        Pivot().SetLocalPosition({x, y, 0.0f});
        auto* blade = Player().swordObject->Find("Blade")->GetComponent<SwordDetection>();
        blade->OnTriggerEnter(*part.GetComponent<platform::BoxCollider>());
    }
    // The finger goes down at `from`, travels to `to` in `frames` frames and lifts.
    void Swipe(platform::Vector2 from, platform::Vector2 to, int frames) {
        input->PointerDown(from.x, from.y);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            const platform::Vector2 p = from + (to - from) * (static_cast<float>(i) / frames);
            input->PointerMove(p.x, p.y);
            Frames(1);
        }
        input->PointerUp(to.x, to.y);
        Frames(1);
    }
    platform::Vector2 Centre() {
        return {platform::Screen::Width() * 0.5f, platform::Screen::Height() * 0.5f};
    }
    void SetSlots(int g1, int g2, int g3, int g4, int g5) {
        const int grades[] = {g1, g2, g3, g4, g5};
        for (int slot = 1; slot <= 5; ++slot)
            platform::Store::SetInt("UpgradeGem" + std::to_string(slot), grades[slot - 1]);
    }
};
