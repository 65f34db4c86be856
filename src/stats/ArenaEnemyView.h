#pragma once

#include "helpers/Pool.h"
#include "platform/core/Core.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Ui.h"
#include "stats/EnemyBehaviour.h"

namespace Wexa::Stats {

// The look of an arena enemy: a health bar and text that follow it on the canvas, a punch and a
// red flash on every hit, and the damage rising from it.
class ArenaEnemyView : public platform::Component {
  public:
    platform::Ref<EnemyBehaviour> enemy;
    platform::Ref<platform::MeshRenderer> body;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::RectTransform> healthBar;
    platform::Ref<platform::Image> healthFill;
    platform::Ref<platform::Text> healthText;
    // Where the damage numbers rise, and one number: an object with a Text.
    platform::Ref<platform::SceneObject> numberLayer;
    platform::Template damageNumber;

    void Start() override;
    void LateUpdate() override;

  private:
    void OnHit(float damage);
    platform::Sequence Flash();
    platform::Sequence RiseAndGo(platform::Ref<platform::Text> number);

    // The damage numbers, each used again once it has risen: a hit builds none.
    static constexpr int kNumbersUpFront = 8;
    Wexa::Helpers::Pool<platform::Text> numbers_;
    platform::Color bodyColor_{1.0f};
    float shownHp_ = -1.0f;  // the health the text shows; none shown yet
};

}  // namespace Wexa::Stats
