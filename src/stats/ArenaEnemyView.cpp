/*
 * Shows an enemy's state by two paths: LateUpdate reads its position and health for the bar, while
 * OnHit, subscribed in Start, plays the effects of a hit. Start fills the number pool and keeps
 * the body's colour, both of which OnHit's work relies on. A number leaves the pool in OnHit, and
 * RiseAndGo puts it back.
 */
#include "stats/ArenaEnemyView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "helpers/NumberExtensions.h"
#include "helpers/VectorExtensions.h"
#include "platform/tween/Tween.h"

using namespace platform;
using Wexa::Helpers::NumberExtensions;
using Wexa::Helpers::VectorExtensions;

namespace Wexa::Stats {

void ArenaEnemyView::Start() {
    bodyColor_ = body->GetMaterial().color;
    numbers_ = Wexa::Helpers::Pool<Text>(damageNumber, false, 0.0f);
    numbers_.Fill(kNumbersUpFront, numberLayer.Get());
    const Ref<ArenaEnemyView> self(this);
    // The handler tests its Ref first, so a hit after this view is gone does nothing.
    enemy->OnDamaged += [self](float damage) {
        if (self) self->OnHit(damage);
    };
}

void ArenaEnemyView::LateUpdate() {
    const Vector3 above = Owner().Position() + Vector3(0.0f, 2.1f, 0.0f);
    const Vector3 at = VectorExtensions::WorldToCanvasPoint(above, *canvas);
    healthBar->SetAnchoredPosition({at.x, at.y});
    // The text is written again only when the health changed: no new text each frame.
    if (enemy->hp == shownHp_) return;
    shownHp_ = enemy->hp;
    healthFill->fillAmount = std::clamp(enemy->hp / enemy->maxHp, 0.0f, 1.0f);
    healthText->text = NumberExtensions::ToUnitString(std::max(enemy->hp, 0.0f)) + " / " +
                       NumberExtensions::ToUnitString(enemy->maxHp);
}

void ArenaEnemyView::OnHit(float damage) {
    // The punch of an earlier hit ends first, so two never work on the scale at once.
    Tween::Kill(&Owner(), true);
    Tween::PunchScale(&Owner(), Vector3(0.18f, -0.12f, 0.18f), 0.3f, 8, 0.6f);
    StartSequence(Flash());
    const Vector3 at = VectorExtensions::WorldToCanvasPoint(
        Owner().Position() + Vector3(0.0f, 1.4f, 0.0f), *canvas);
    Text* number = numbers_.GetAvailableObject();
    SceneObject* shown = &number->Owner();
    // Over the numbers still rising, as a new one is.
    shown->SetParent(numberLayer.Get(), false);
    shown->SetAsLastSibling();
    shown->SetActive(true);
    shown->GetComponent<RectTransform>()->SetAnchoredPosition({at.x, at.y});
    number->text = NumberExtensions::ToUnitString(damage);
    StartSequence(RiseAndGo(number));
}

Sequence ArenaEnemyView::Flash() {
    Material look = body->GetMaterial();
    look.color = Color{1.0f, 0.35f, 0.3f, 1.0f};
    body->SetMaterial(look);
    co_await WaitSeconds(0.08f);
    // Back to the colour kept in Start: a hit within 0.08 s of another reads the red from the
    // material, and restoring that would leave the body red.
    look.color = bodyColor_;
    body->SetMaterial(look);
}

Sequence ArenaEnemyView::RiseAndGo(Ref<Text> number) {
    const float alpha = number->color.a;
    // The frame count modulo 5, less 2, times 20 spreads the numbers sideways from -40 to 40:
    // frame 103 gives 3, so 20.
    const float drift = (std::fmod(static_cast<float>(Time::FrameCount()), 5.0f) - 2.0f) * 20.0f;
    Tween::LocalMove(&number->Owner(),
                     number->Owner().LocalPosition() + Vector3(drift, 220.0f, 0.0f), 0.7f);
    // The fade starts at 0.4 s and takes 0.3 s, ending with the 0.7 s rise.
    co_await WaitSeconds(0.4f);
    // Bound to the number's life, the tween may hold it by its pointer, which takes no memory.
    if (Text* shown = number.Get())
        Tween::To(
            shown, [shown] { return shown->color.a; }, [shown](float a) { shown->color.a = a; },
            0.0f, 0.3f);
    co_await WaitSeconds(0.3f);
    if (!number) co_return;
    // Both tweens stop before the number returns to the pool, or they could move and fade its next
    // use. The alpha read at the top is put back because the fade took it to 0.
    Tween::Kill(number.Get());
    Tween::Kill(&number->Owner());
    number->Owner().SetActive(false);
    number->color.a = alpha;
    numbers_.SetObjectAvailable(number.Get());
}

}  // namespace Wexa::Stats
