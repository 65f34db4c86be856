#include "run/SwipeHint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/SaveLoadManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "run/Cut.h"
#include "run/Enemy.h"
#include "run/PlayerDetection.h"
#include "run/SwordController.h"
#include "shell/InGameUI.h"

using platform::Input;
using platform::Time;
using platform::Vector2;
using platform::Vector3;

namespace {

// A finger that travels this far (pixels) while held has swiped.
constexpr float kSwipePixels = 40.0f;
// The swipe drawn: across this share of the screen's width (of a 9:16 screen's at most, so a
// wide window does not stretch it), falling this much for each unit across, so the blade comes
// down onto the figure instead of passing over its head.
constexpr float kAcross = 0.6f;
constexpr float kWidestAspect = 9.0f / 16.0f;
constexpr float kFall = 0.45f;
// The swipe is drawn once the player has come this close to the fight's distance: before, the
// blade cannot reach the figure.
constexpr float kReach = 1.0f;
// One stroke of the hand, then a rest before the next, in real seconds.
constexpr double kStroke = 0.8;
constexpr double kRest = 0.4;

}  // namespace

void SwipeHint::Start() {
    teaching = SaveLoadManager::GetFakeLevel() <= teachingLevels;
    guide->SetActive(false);
    caption->SetActive(false);
}

Enemy* SwipeHint::Fought() const {
    Enemy* enemy = detection->Fought();
    return enemy && !enemy->IsDead() ? enemy : nullptr;
}

void SwipeHint::Update() {
    const bool playing = InGameUI::instance->levelStarted && !InGameUI::instance->levelFinished;
    Enemy* fought = playing ? Fought() : nullptr;
    FollowSwipe(fought);
    const bool showGuide = teaching && fought && fought->countedHits == 0 &&
                           detection->DistanceTo(*fought) <= detection->fightDistance + kReach;
    const bool missed = playing && Time::RealClock() < missedUntil;
    guide->SetActive(showGuide);
    if (showGuide) PlaceGuide(*fought);
    caption->SetActive(showGuide || missed);
    captionText->text = std::string(missed ? kMissed : kTeach);
}

// A swipe begun against an enemy that could be cut and ended without a counted hit on it missed.
void SwipeHint::FollowSwipe(Enemy* fought) {
    const Vector2 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        pressedAt = pointer;
        travelled = 0.0f;
        const Cut* part = fought ? fought->Owner().GetComponentInChildren<Cut>() : nullptr;
        const bool cuttable = part && !part->cuttingBoxCollider.empty() &&
                              part->cuttingBoxCollider.front()->Enabled();
        swipedAt = cuttable ? fought : nullptr;
        hitsAtPress = cuttable ? fought->countedHits : 0;
    }
    if (Input::GetMouseButton(0)) travelled = std::max(travelled, glm::length(pointer - pressedAt));
    if (!Input::GetMouseButtonUp(0) || !swipedAt) return;
    Enemy* target = swipedAt.Get();
    swipedAt = nullptr;
    if (target == fought && travelled >= kSwipePixels && target->countedHits == hitsAtPress)
        missedUntil = Time::RealClock() + kMissedSeconds;
}

// Over the middle of the figure, from the blade's side of it to the other.
void SwipeHint::PlaceGuide(Enemy& fought) {
    platform::Camera* camera = platform::Camera::Main();
    auto* area = platform::RectTransform::Of(*guide->Parent());
    const auto* body = fought.GetComponent<platform::CapsuleCollider>();
    const Vector3 middle =
        camera->WorldToScreenPoint(fought.Owner().TransformPoint(body->Center()));
    const Vector3 tip =
        camera->WorldToScreenPoint(SwordController::instance->swordObjectTrail->Owner().Position());
    const Vector2 way = glm::normalize(Vector2(tip.x > middle.x ? -1.0f : 1.0f, -kFall));
    const Vector2 size = area->Size();
    const float across = kAcross * std::min(size.x, size.y * kWidestAspect);
    const float half = across * 0.5f / std::fabs(way.x);
    const Vector2 centre = area->ScreenToLocalPoint({middle.x, middle.y});
    const float degrees = glm::degrees(std::atan2(way.y, way.x));

    path->SetAnchoredPosition(centre);
    path->SetSizeDelta({half * 2.0f, path->SizeDelta().y});
    path->Owner().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    arrow->SetAnchoredPosition(centre + way * half);
    // The arrow's picture points up.
    arrow->Owner().SetLocalEulerAngles({0.0f, 0.0f, degrees - 90.0f});
    const double cycle = std::fmod(Time::RealClock(), kStroke + kRest);
    const auto t = static_cast<float>(std::min(cycle / kStroke, 1.0));
    const float eased = t * t * (3.0f - 2.0f * t);
    // The hand's picture points up: its fingertip, at the top, rides the path.
    const Vector2 fingertip(0.0f, hand->SizeDelta().y * 0.45f);
    hand->SetAnchoredPosition(centre + way * half * (2.0f * eased - 1.0f) - fingertip);
}
