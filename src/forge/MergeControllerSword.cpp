// The sword's evolution in the forge: the power figure of the slots, its band, the evolve
// slider and the level-up animation.
#include <array>

#include "forge/MergeController.h"
#include "forge/SwordPower.h"
#include "forge/Upgrade.h"
#include "platform/tween/Tween.h"
#include "shell/Feedback.h"
#include "shell/GameManager.h"

using platform::Ref;
using platform::SceneObject;
using platform::Sequence;
using platform::Tween;
using platform::Vector3;
using platform::WaitSeconds;

namespace {

// The holder's height at rest, reached by the closing tween of a level-up or set directly when one
// is cut short.
constexpr float kHolderRestY = 2.2f;

// Five turns less a hundredth of a degree, through the angles rather than the shortest way.
void Spin(SceneObject& sword) {
    const Vector3 euler = sword.LocalEulerAngles();
    Tween::LocalRotate(&sword, Vector3(0.0f, euler.y + 1799.99f, 0.0f), 0.6f,
                       platform::RotateMode::FastBeyond360);
}

}  // namespace

// Needs at least one sword, and the models must share this parent for a level-up to lift them
// together.
SceneObject* MergeController::SwordHolder() const {
    return swords[0]->Parent();
}

int MergeController::SetPower() {
    // Up to five slots count, and places without a slot stay 0. Grades 4 and 3 give 15 + 7 = 22,
    // which is band 1 with a slider maximum of 20 and a value of 7.
    std::array<int, 5> grades{};
    for (std::size_t i = 0; i < upgrades.size() && i < grades.size(); ++i)
        grades[i] = upgrades[i]->Grade();
    swordIndex = SwordPower::Figure(grades);
    const int band = SwordPower::BandOf(swordIndex);
    evolveSlider->SetMaxValue(static_cast<float>(SwordPower::kBands[band].sliderMax));
    // The tween outlives this call, so its lambdas hold their own copy of the Ref.
    Ref<platform::Slider> slider = evolveSlider;
    Tween::To(
        slider, [slider] { return slider->Value(); },
        [slider](float value) { slider->SetValue(value); }, SwordPower::SliderValue(swordIndex),
        0.4f);
    return band;
}

void MergeController::SwordIndex() {
    const int band = SetPower();
    // Growth inside the band already shown moves the slider alone.
    if (!swords[band]->ActiveSelf()) levelUps.push_back(StartSequence(SetUpgradeSword(band)));
}

void MergeController::SwordIndexStart() {
    // A level-up still waiting would otherwise switch the swords to its own band after this call.
    StopLevelUp();
    const int band = SetPower();
    for (const Ref<SceneObject>& sword : swords)
        sword->SetActive(false);
    swords[band]->SetActive(true);
    GameManager::instance->sword = swords[band];
}

void MergeController::StopLevelUp() {
    bool running = false;
    for (const platform::SequenceHandle& handle : levelUps) {
        running = running || handle.IsRunning();
        handle.Stop();
    }
    levelUps.clear();
    // With no sequence running, the holder is at rest or on its closing tween, which may finish by
    // itself.
    if (!running) return;
    levelUpText->SetActive(false);
    SceneObject* holder = SwordHolder();
    Tween::Kill(holder);
    const Vector3 p = holder->Position();
    holder->SetPosition(Vector3(p.x, kHolderRestY, p.z));
    for (const Ref<SceneObject>& sword : swords)
        Tween::Kill(sword, true);
}

Sequence MergeController::SetUpgradeSword(int a) {
    levelUpText->SetActive(true);
    SceneObject* holder = SwordHolder();
    Tween::MoveY(holder, 5.0f, 0.5f);
    co_await WaitSeconds(0.5f);
    // Band 0 has no sword before it, and a - 1 would index outside the list.
    if (a > 0) {
        Spin(*swords[a - 1]);
        Spin(*swords[a]);
        // The swap comes 0.4 s into spins of 0.6 s, so the new sword appears while still turning.
        co_await WaitSeconds(0.4f);
    }
    for (std::size_t i = 0; i < swords.size(); ++i)
        swords[i]->SetActive(static_cast<int>(i) == a);
    // Upgrade::Update() shapes the mesh of this sword, so the reference changes together with the
    // visible model.
    GameManager::instance->sword = swords[a];
    Feedback::SwordGrewUp();
    Tween::PunchScale(swords[a], Vector3(0.5f), 0.4f, 3, 1.0f);
    StartSequence(SetConfetties());
    co_await WaitSeconds(0.6f);
    levelUpText->SetActive(false);
    Tween::MoveY(SwordHolder(), kHolderRestY, 0.5f);
}

Sequence MergeController::SetConfetties() {
    // The effects play in pairs 0.1 s apart, so confetties2 must be at least as long as
    // confetties1.
    for (std::size_t i = 0; i < confetties1.size(); ++i) {
        co_await WaitSeconds(0.1f);
        confetties1[i]->Play();
        confetties2[i]->Play();
    }
}
